// The modal question or notice: a panel slides down from above the screen
// to its centre over a darkening full-screen black layer, shows a wrapped
// text and one or two buttons (ids 1 and 2), and slides on down and out when
// a button is clicked. The owner calls Update and Render every frame, polls
// the state and reads GetResult.
#pragma once

#include <memory>
#include <string>

class hgeGUI;
class kaFont;
class kaObject;
class kaTextureEntry;

class kaMessageBox {
 public:
  enum State { kOpening = 0, kWaiting = 1, kClosing = 2, kClosed = 3 };
  enum Result { kNone = 0, kFirst = 1, kSecond = 2 };

  // The panel is "Media\Textures\gui\menuBGsmall.dds". The button sheet
  // holds 3 frames in 3 columns.
  explicit kaMessageBox(kaTextureEntry* buttonSheet);
  kaMessageBox(kaTextureEntry* panelTexture, kaTextureEntry* buttonSheet);
  virtual ~kaMessageBox();
  kaMessageBox(const kaMessageBox&) = delete;
  kaMessageBox& operator=(const kaMessageBox&) = delete;

  // Nothing when closed; steps the slide and the dim, then the state.
  virtual void Update(float dt);
  // Nothing when closed: dim, panel, the text in its area, buttons.
  virtual void Render();
  // Starts the slide in from above with the text (drawn literally) and a
  // button for each label that is not null; any state. Clears the result
  // and replaces the controls.
  virtual void Show(const std::wstring& text, const wchar_t* label1, const wchar_t* label2);
  // Slides the panel out below the screen and fades the dim away.
  virtual void Close();
  virtual bool IsClosed() const { return mState == kClosed; }
  // 1 or 2 after a click; 0 before.
  virtual int GetResult() const { return mResult; }
  virtual bool IsClosing() const { return mState == kClosing; }
  virtual bool IsOpening() const { return mState == kOpening; }

  // A question with the "ButtonYes" (result 1) and "ButtonNo" (result 2) texts.
  void ShowYesNo(const std::wstring& text);

  // Without the dim the box is drawn over the scene as it is (on by default).
  void SetDimmed(bool dimmed) { mDimmed = dimmed; }
  bool IsDimmed() const { return mDimmed; }

  int GetState() const { return mState; }
  const std::wstring& GetText() const { return mText; }
  // The panel, the dim and the current controls (null before the first Show).
  kaObject* GetPanel() const { return mPanel.get(); }
  kaObject* GetDim() const { return mDim.get(); }
  hgeGUI* GetControls() const { return mControls.get(); }
  bool HasFirstButton() const { return mHasButton1; }
  bool HasSecondButton() const { return mHasButton2; }

 protected:
  // A button for each label that is not null, added to the controls.
  virtual void CreateButtons(const wchar_t* label1, const wchar_t* label2);
  // The buttons near the panel's bottom edge: two at a quarter and three
  // quarters of its width, a single one at its centre.
  virtual void LayoutButtons();

  float PanelWidth() const;
  float PanelHeight() const;
  // Edges from the panel's position and hot spot.
  float PanelLeft() const;
  float PanelTop() const;
  // The top edge of the first (else the second) button; without buttons the
  // line their centres would sit on.
  float ButtonTop() const;
  // Shared by Show and the picture variant's ShowAt.
  void StartShow(float startX, float startY, float destX, float destY, const std::wstring& text,
                 const wchar_t* label1, const wchar_t* label2);
  // Where Render wraps the text and how it aligns it there.
  struct TextArea {
    float x, y, width, height;
    int align;
  };
  // The panel less a 30 s border at the sides, from 15 s below its top over
  // three quarters of its height; centred both ways.
  virtual TextArea GetTextArea() const;
  // The dim and the panel; the controls.
  void RenderBackground();
  void RenderControls();

  int mState = kClosed;
  std::unique_ptr<kaObject> mPanel;
  kaTextureEntry* mButtonSheet = nullptr;
  std::unique_ptr<kaObject> mDim;
  std::unique_ptr<hgeGUI> mControls;
  int mResult = kNone;
  kaFont* mButtonFont = nullptr;
  kaFont* mTextFont = nullptr;
  std::wstring mText;
  bool mHasButton1 = false;
  bool mHasButton2 = false;
  bool mDimmed = true;
};
