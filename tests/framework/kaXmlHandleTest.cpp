/*
 * Checks an XML document handle that reads and edits relative to a cursor and can print the
 * document or save it to a file. Parsing gives a handle at the top level with no cursor;
 * EnterChild moves down, and most lookups and edits then act on the children of the current
 * element. Walks pass sub-handles to a callback, and these share the parent's document, so an edit
 * through one shows in the other. Failures come back as null or false, and the tests also check
 * that a failed call leaves the cursor, the document and the folder as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "data/kaXmlHandle.h"

namespace {

// Each child of the first Section is one case for the lookups, chiefly by what its first child
// node is: text, nothing, an element or a comment. The bytes C3 A9 are the UTF-8 form of U+00E9.
const char* kLookupDoc =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Root attr=\"v\" wide=\"caf\xC3\xA9\">\n"
    "  <Section>\n"
    "    <Key>value</Key>\n"
    "    <Empty></Empty>\n"
    "    <Self/>\n"
    "    <Nested><Inner>x</Inner>text after</Nested>\n"
    "    <Commented><!-- note -->after</Commented>\n"
    "    <Escaped>a &lt;b&gt; &amp; c</Escaped>\n"
    "  </Section>\n"
    "  <Section><Key>second section</Key></Section>\n"
    "  <Child>child text</Child>\n"
    "</Root>\n";

// No length is passed, so the text ends at its first zero byte.
std::unique_ptr<kaXmlHandle> ParseText(const std::string& text) {
  return kaXmlHandle::Parse(text.c_str());
}

// Lets null answers be compared and printed, since a wstring cannot be built from null. A text
// that really reads "(null)" would look the same, so no test document uses one.
std::wstring Text(const wchar_t* value) { return value ? value : L"(null)"; }

TEST(kaXmlHandle, LookupsAnswerTextOrNull) {
  std::unique_ptr<kaXmlHandle> xml = ParseText(kLookupDoc);
  ASSERT_TRUE(xml);
  ASSERT_TRUE(xml->EnterChild(L"Root"));
  // Each lookup is copied at once: a result lives until the next lookup.
  std::vector<std::pair<std::string, std::pair<std::wstring, std::wstring>>> rows;
  auto row = [&](const char* what, const wchar_t* got, const wchar_t* expected) {
    rows.push_back({what, {Text(got), Text(expected)}});
  };
  row("value", xml->GetValue(L"Section", L"Key"), L"value");
  row("missing key", xml->GetValue(L"Section", L"Nope"), nullptr);
  row("missing section", xml->GetValue(L"Nope", L"Key"), nullptr);
  row("empty element", xml->GetValue(L"Section", L"Empty"), nullptr);
  row("self-closing element", xml->GetValue(L"Section", L"Self"), nullptr);
  // Only a first child that is text counts: "text after" follows Inner, and "after" in the next
  // row follows a comment, so both answer null.
  row("first child an element", xml->GetValue(L"Section", L"Nested"), nullptr);
  row("first child a comment", xml->GetValue(L"Section", L"Commented"), nullptr);
  row("entities decoded", xml->GetValue(L"Section", L"Escaped"), L"a <b> & c");
  row("child text", xml->GetChildText(L"Child"), L"child text");
  row("missing child", xml->GetChildText(L"Nope"), nullptr);
  row("child holding elements", xml->GetChildText(L"Section"), nullptr);
  // The name differs from Child in one letter, so null shows that the letter is neither dropped
  // nor replaced by a plain one.
  row("non-ASCII name", xml->GetChildText(L"Ch\u00efld"), nullptr);
  row("null name", xml->GetChildText(nullptr), nullptr);
  row("attribute", xml->GetAttribute(L"attr"), L"v");
  row("UTF-8 attribute", xml->GetAttribute(L"wide"), L"caf\u00e9");
  row("missing attribute", xml->GetAttribute(L"nope"), nullptr);
  for (const auto& [what, values] : rows) EXPECT_EQ(values.first, values.second) << what;

  // A fresh handle has no element to take an attribute or text from, but GetValue can still
  // search: here Root is the section and Child the key.
  std::unique_ptr<kaXmlHandle> top = ParseText(kLookupDoc);
  EXPECT_EQ(top->GetAttribute(L"attr"), nullptr) << "no cursor";
  EXPECT_EQ(top->GetText(), nullptr) << "no cursor";
  EXPECT_EQ(Text(top->GetValue(L"Root", L"Child")), L"child text") << "start is the top level";
}

TEST(kaXmlHandle, EnterChildOfMissingNameKeepsTheCursor) {
  std::unique_ptr<kaXmlHandle> xml = ParseText(kLookupDoc);
  ASSERT_TRUE(xml->EnterChild(L"Root"));
  EXPECT_FALSE(xml->EnterChild(L"Missing"));
  EXPECT_FALSE(xml->EnterChild(nullptr));
  // Both lookups work only if the cursor still stands on Root after the two failed calls.
  EXPECT_EQ(Text(xml->GetValue(L"Section", L"Key")), L"value");
  EXPECT_EQ(Text(xml->GetAttribute(L"attr")), L"v");
  ASSERT_TRUE(xml->EnterChild(L"Section"));
  EXPECT_EQ(Text(xml->GetChildText(L"Key")), L"value") << "first of two sections";
}

TEST(kaXmlHandle, ParseRejectsBrokenBuffersAndHonoursTheLength) {
  // Besides broken markup, a buffer without any element is rejected, even when its comment or
  // declaration is well formed.
  for (const char* broken : {"", "   ", "not xml", "<a>", "<a></b>", "<a x=\"1></a>", "note</x>",
                             "<!-- only a comment -->", "<?xml version=\"1.0\"?>"}) {
    EXPECT_EQ(kaXmlHandle::Parse(broken), nullptr) << broken;
  }
  EXPECT_EQ(kaXmlHandle::Parse(nullptr), nullptr);
  std::string text = "<a>x</a><<<garbage";
  // The first 8 characters are exactly "<a>x</a>" (3 + 1 + 4), so the garbage behind them must not
  // be looked at.
  std::unique_ptr<kaXmlHandle> cut = kaXmlHandle::Parse(text.c_str(), 8);
  ASSERT_TRUE(cut);
  EXPECT_EQ(Text(cut->GetChildText(L"a")), L"x");
  // The three leading bytes are the UTF-8 byte order mark, which must not count as text before the
  // root.
  std::unique_ptr<kaXmlHandle> bom = ParseText("\xEF\xBB\xBF<a>y</a>");
  ASSERT_TRUE(bom);
  EXPECT_EQ(Text(bom->GetChildText(L"a")), L"y");
}

// What Print (and so Save) writes parses again and prints the same, also for
// documents the library reads but would write differently.
TEST(kaXmlHandle, WhatIsPrintedParsesAgainToTheSameDocument) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"text and a stray end tag after the root", "<P><N>Ann</N></P>note</x>"},
      {"text before the root", "lead<P><N>Ann</N></P>"},
      {"carriage returns from references", "<P a=\"x&#13;y\"><N>a&#13;b&#13;&#10;c</N></P>"},
      {"mixed content", "<P>x<b/>y<c>z</c></P>"},
      {"comment, CDATA and declaration",
       "<?xml version=\"1.0\"?><!-- c --><P><![CDATA[a<b]]><!--d--></P>"},
      {"entities and spaces", "<P><N> a &lt;&amp;&gt; \"' </N><E>   </E></P>"},
      {"white space alone, from references", "<P><N>&#32;&#32;</N><a/>&#10;&#9;<b/></P>"},
      {"a text that a zero reference empties", "<P><N>&#0;cut<![CDATA[after]]></N></P>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<kaXmlHandle> first = ParseText(c.text);
    ASSERT_TRUE(first);
    // The first parse may tidy the text, so the printed form is compared with its own reprint and
    // not with the input.
    const std::string printed = first->Print();
    std::unique_ptr<kaXmlHandle> second = kaXmlHandle::Parse(printed.data(), printed.size());
    ASSERT_TRUE(second) << printed;
    EXPECT_EQ(second->Print(), printed);
    ASSERT_TRUE(second->EnterChild(L"P"));
    ASSERT_TRUE(first->EnterChild(L"P"));
    // Rows without an N or an attribute a compare "(null)" on both sides, which still shows that
    // printing did not invent one.
    EXPECT_EQ(Text(second->GetChildText(L"N")), Text(first->GetChildText(L"N")));
    EXPECT_EQ(Text(second->GetAttribute(L"a")), Text(first->GetAttribute(L"a")));
  }
  // Text outside every element is no part of the document.
  std::unique_ptr<kaXmlHandle> stray = ParseText("<P><N>Ann</N></P>note</x>");
  EXPECT_EQ(stray->Print().find("note"), std::string::npos) << stray->Print();
  // A line break is kept as it was set, carriage return and all.
  std::unique_ptr<kaXmlHandle> breaks = ParseText("<P/>");
  ASSERT_TRUE(breaks->EnterChild(L"P"));
  // XML readers turn a raw carriage return, alone or before a line feed, into a line feed. Printed
  // raw, this text would come back as "a\nb\nc", so the returns have to be written in an escaped
  // form.
  ASSERT_TRUE(breaks->SetChildText(L"N", L"a\r\nb\rc"));
  const std::string printed = breaks->Print();
  std::unique_ptr<kaXmlHandle> back = kaXmlHandle::Parse(printed.data(), printed.size());
  ASSERT_TRUE(back && back->EnterChild(L"P"));
  EXPECT_EQ(Text(back->GetChildText(L"N")), L"a\r\nb\rc");
}

TEST(kaXmlHandle, DeepNestingFailsCleanly) {
  const int depth = 100000;
  std::string text;
  // Each level takes 7 characters, 3 to open and 4 to close; the 16 covers the outer L element and
  // the x, which need 8.
  text.reserve(depth * 7 + 16);
  text += "<L>";
  for (int i = 0; i < depth; ++i) text += "<a>";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</a>";
  text += "</L>";
  // The text is well formed, so it is the depth that gets it refused. Code that recursed once per
  // level without a limit could exhaust the stack here.
  EXPECT_EQ(kaXmlHandle::Parse(text.c_str()), nullptr);
  int calls = 0;
  EXPECT_FALSE(
      ForEachXmlEntry(L"L", text.c_str(), [&](const wchar_t*, const wchar_t*) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST(kaXmlHandle, SetChildTextReplacesAndAppendChildTextAdds) {
  std::unique_ptr<kaXmlHandle> xml = ParseText("<P><A>old</A><B><Kid>k</Kid></B></P>");
  ASSERT_TRUE(xml->EnterChild(L"P"));
  EXPECT_TRUE(xml->SetChildText(L"A", L"new"));
  EXPECT_EQ(Text(xml->GetChildText(L"A")), L"new");
  // There is no Made element yet, so setting its text has to create it.
  EXPECT_TRUE(xml->SetChildText(L"Made", L"fresh"));
  EXPECT_EQ(Text(xml->GetChildText(L"Made")), L"fresh");
  // An element whose first child is an element gets its text put first and
  // keeps the child.
  EXPECT_TRUE(xml->SetChildText(L"B", L"text"));
  EXPECT_EQ(Text(xml->GetChildText(L"B")), L"text");
  EXPECT_EQ(Text(xml->GetValue(L"B", L"Kid")), L"k");

  // The child's name comes first and its parent's second, the reverse of GetValue. Names does not
  // exist yet: the first call creates it, and the second adds to it without replacing "one".
  EXPECT_TRUE(xml->AppendChildText(L"Name", L"Names", L"one"));
  EXPECT_TRUE(xml->AppendChildText(L"Name", L"Names", L"two"));
  std::vector<std::wstring> names;
  EXPECT_TRUE(xml->ForEachChildOf(L"Names", [&](kaXmlHandle* sub) {
    names.push_back(Text(sub->GetText()));
    return true;
  }));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"one", L"two"}));

  EXPECT_TRUE(xml->SetCommonValue(L"Volume", L"0.5"));
  // The second call has to replace the first value: a lookup takes the first match, so an extra
  // Volume added behind it would leave 0.5 as the answer.
  EXPECT_TRUE(xml->SetCommonValue(L"Volume", L"0.75"));
  EXPECT_EQ(Text(xml->GetValue(L"Common", L"Volume")), L"0.75");

  EXPECT_TRUE(xml->RemoveChild(L"A"));
  EXPECT_EQ(xml->GetChildText(L"A"), nullptr);
  // Nothing is left to remove, since the document had a single A.
  EXPECT_FALSE(xml->RemoveChild(L"A"));

  // Names that cannot become elements, and null texts, change nothing.
  EXPECT_FALSE(xml->SetChildText(L"caf\u00e9", L"x"));
  EXPECT_FALSE(xml->SetChildText(L"", L"x"));
  EXPECT_FALSE(xml->SetChildText(L"A", nullptr));
  EXPECT_FALSE(xml->SetCommonValue(nullptr, L"x"));
  EXPECT_FALSE(xml->AppendChildText(L"Name", L"\u00e9", L"x"));
}

TEST(kaXmlHandle, ChildWalksUseSubHandlesThatLeaveTheDocumentIntact) {
  std::unique_ptr<kaXmlHandle> xml = ParseText(
      "<Profiles><ProfileData><Empty></Empty>"
      "<Profile><Name>Ann</Name></Profile><!-- c --><Profile><Name>Bo</Name></Profile>"
      "</ProfileData></Profiles>");
  ASSERT_TRUE(xml->EnterChild(L"Profiles"));
  std::unique_ptr<kaXmlHandle> kept;
  // Run twice below, so that damage done by the first walk, such as a freed node, would show in
  // the second.
  auto walk = [&]() {
    std::vector<std::wstring> seen;
    EXPECT_TRUE(xml->ForEachChildOf(
        L"ProfileData",
        [&](kaXmlHandle* sub) {
          // A copy made and freed inside the callback must not touch the document.
          std::unique_ptr<kaXmlHandle> copy = sub->CreateSubHandle();
          seen.push_back(Text(copy->GetChildText(L"Name")));
          // The copy is kept past the end of the walk, which the callback's own pointer is not
          // relied on to survive.
          if (seen.back() == L"Bo") kept = sub->CreateSubHandle();
          return true;
        },
        L"Profile"));
    return seen;
  };
  std::vector<std::wstring> expected = {L"Ann", L"Bo"};
  EXPECT_EQ(walk(), expected);
  EXPECT_EQ(walk(), expected);

  // A kept sub-handle edits the parent document.
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->SetChildText(L"score", L"10"));
  // Freed before the document is read, which shows that the edit belongs to the document and not
  // to the sub-handle.
  kept.reset();
  std::wstring score;
  xml->ForEachChildOf(L"ProfileData", [&](kaXmlHandle* sub) {
    // The copy is needed because the pointer lasts only until the next lookup; Empty and Ann's
    // profile have no score and answer null.
    if (const wchar_t* s = sub->GetChildText(L"score")) score = s;
    return true;
  });
  EXPECT_EQ(score, L"10");

  // Without a filter every child element is visited; false stops the walk.
  int visits = 0;
  xml->ForEachChildOf(L"ProfileData", [&](kaXmlHandle*) {
    ++visits;
    return true;
  });
  // Empty and the two Profile elements make three; the comment between them is not visited.
  EXPECT_EQ(visits, 3);
  visits = 0;
  // The first call returns true (1 < 2) and the second false (2 < 2), so the third child is never
  // reached.
  xml->ForEachChildOf(L"ProfileData", [&](kaXmlHandle*) { return ++visits < 2; });
  EXPECT_EQ(visits, 2);

  EXPECT_FALSE(xml->ForEachChildOf(L"Missing", [](kaXmlHandle*) { return true; }));
  std::unique_ptr<kaXmlHandle> top = ParseText("<A><B/></A>");
  EXPECT_FALSE(top->ForEachChild(nullptr, [](kaXmlHandle*) { return true; })) << "no cursor";
  EXPECT_EQ(top->CreateSubHandle(), nullptr);
  ASSERT_TRUE(top->EnterChild(L"A"));
  visits = 0;
  // A walk that runs to its end returns true, and a null name means no filter, as when the
  // argument is left out.
  EXPECT_TRUE(top->ForEachChild(nullptr, [&](kaXmlHandle*) { return ++visits > 0; }));
  EXPECT_EQ(visits, 1);
}

TEST(kaXmlHandle, ForEachXmlEntrySkipsNonEntriesInFileOrder) {
  // Only direct children of AnimationInfo that start with text are entries. The animation under
  // Other has a matching name but sits in another list, and "tail" comes after a comment.
  const char* file =
      "<?xml version=\"1.0\"?>\n"
      "<!-- header -->\n"
      "<Other><animation>wrong list</animation></Other>\n"
      "<AnimationInfo>\n"
      "  <!-- a comment -->\n"
      "  <animation>1 2 3</animation>\n"
      "  <empty></empty>\n"
      "  <blank/>\n"
      "  <commentFirst><!-- x -->tail</commentFirst>\n"
      "  <frameLink>7 3 10 -4</frameLink>\n"
      "  <animation>caf\xC3\xA9 \xF0\x9D\x84\x9E</animation>\n"
      "</AnimationInfo>\n";
  std::vector<std::pair<std::wstring, std::wstring>> entries;
  auto collect = [&](const wchar_t* name, const wchar_t* text) { entries.push_back({name, text}); };
  EXPECT_TRUE(ForEachXmlEntry(L"AnimationInfo", file, collect));
  std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"animation", L"1 2 3"},
      {L"frameLink", L"7 3 10 -4"},
      {L"animation", L"caf\u00e9 \U0001D11E"}};
  EXPECT_EQ(entries, expected);

  entries.clear();
  EXPECT_FALSE(ForEachXmlEntry(L"Missing", file, collect));
  // The entry a is complete before the text breaks off, yet it must not be reported: the whole
  // buffer has to parse before the first callback.
  EXPECT_FALSE(ForEachXmlEntry(L"AnimationInfo", "<AnimationInfo><a>1</a>", collect));
  EXPECT_FALSE(ForEachXmlEntry(L"AnimationInfo", nullptr, collect));
  EXPECT_TRUE(entries.empty());
}

TEST(kaXmlHandle, AppendChildAndRemoveElementEditInPlace) {
  std::unique_ptr<kaXmlHandle> xml =
      ParseText("<Root><List><Item>a</Item><Item>b</Item><Item>c</Item></List></Root>");
  ASSERT_TRUE(xml->EnterChild(L"Root"));
  ASSERT_TRUE(xml->EnterChild(L"List"));

  // AppendChild adds even when the name exists, and the sub-handle edits it.
  std::unique_ptr<kaXmlHandle> added = xml->AppendChild(L"Item");
  ASSERT_TRUE(added);
  ASSERT_TRUE(added->SetChildText(L"Name", L"d"));
  EXPECT_EQ(xml->AppendChild(L"café"), nullptr);
  EXPECT_EQ(xml->AppendChild(L""), nullptr);

  // Remove the middle item (not the first of its name) through a sub-handle.
  std::unique_ptr<kaXmlHandle> middle;
  // The walk only picks the item and then stops. The removal comes after it, so no element
  // disappears while the walk is still standing on it.
  xml->ForEachChild(L"Item", [&](kaXmlHandle* sub) {
    if (Text(sub->GetText()) != L"b") return true;
    middle = sub->CreateSubHandle();
    return false;
  });
  ASSERT_TRUE(middle);
  ASSERT_TRUE(middle->RemoveElement());
  // List starts with an element, so it has no text of its own.
  EXPECT_EQ(Text(middle->GetText()), L"(null)") << "the cursor went to List";

  std::vector<std::wstring> seen;
  xml->ForEachChild(L"Item", [&](kaXmlHandle* sub) {
    const wchar_t* text = sub->GetText();
    // The added item holds a Name element and no text, so it is told apart by that child.
    seen.push_back(text ? text : Text(sub->GetChildText(L"Name")));
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"c", L"d"}));

  // The owner's cursor moves up to the parent, and to the top level last.
  ASSERT_TRUE(xml->RemoveElement());
  EXPECT_FALSE(xml->EnterChild(L"List")) << "List is gone";
  ASSERT_TRUE(xml->RemoveElement());
  EXPECT_FALSE(xml->RemoveElement()) << "no cursor at the top level";
  EXPECT_FALSE(xml->EnterChild(L"Root"));
}

// Gives each save test a folder to write into. The tests compare its whole listing, so it has to
// be empty at the start, and a leftover temporary file makes them fail.
class kaXmlHandleSave : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTestFolder("xml-save"); }
  std::wstring WidePath(const std::string& name) const {
    std::string path = folder + "/" + name;
    // Widens one char at a time, which is enough for ASCII paths.
    return std::wstring(path.begin(), path.end());
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // The iterator promises no order, which does not matter here because the tests expect a single
    // name.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  std::string folder;
};

TEST_F(kaXmlHandleSave, LongAndNonAsciiValuesSurviveSaveAndParse) {
  std::unique_ptr<kaXmlHandle> xml = ParseText("<Profiles><Old>stale</Old></Profiles>");
  ASSERT_TRUE(xml->EnterChild(L"Profiles"));
  std::wstring layout;
  // A group takes 6 characters for a one-digit number and 7 for two digits, so 36 groups take 242
  // and 90 take 484 + 60 + 56 = 600. The value therefore ends in a blank, which must survive the
  // round trip as well.
  for (int i = 0; layout.size() < 600; ++i) layout += std::to_wstring(i % 36) + L" 1 0 ";
  layout.resize(600);
  // Mixes an accented letter, a character beyond 16 bits, markup characters and quotes, so both
  // the UTF-8 conversion and the escaping are exercised.
  const std::wstring name = L"Ren\u00e9e \U0001F600 <&> \"q\"";
  ASSERT_TRUE(xml->SetChildText(L"machineInformation", layout.c_str()));
  ASSERT_TRUE(xml->SetCommonValue(L"Player", name.c_str()));
  ASSERT_TRUE(xml->AppendChildText(L"Name", L"ProfileNames", name.c_str()));
  ASSERT_TRUE(xml->SetChildText(L"Old", L"fresh"));
  ASSERT_TRUE(xml->Save(WidePath("profiles.xml").c_str()));

  std::string bytes = ReadTestFile(folder + "/profiles.xml");
  // The literal is split because a hex escape takes in every hex digit that follows, and the e
  // would be read as part of \xA9.
  EXPECT_NE(bytes.find("Ren\xC3\xA9"
                       "e \xF0\x9F\x98\x80"),
            std::string::npos)
      << "written as UTF-8";
  std::unique_ptr<kaXmlHandle> back = kaXmlHandle::Parse(bytes.c_str(), bytes.size());
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->EnterChild(L"Profiles"));
  EXPECT_EQ(Text(back->GetChildText(L"machineInformation")), layout);
  EXPECT_EQ(Text(back->GetValue(L"Common", L"Player")), name);
  EXPECT_EQ(Text(back->GetValue(L"ProfileNames", L"Name")), name);
  EXPECT_EQ(Text(back->GetChildText(L"Old")), L"fresh");
  EXPECT_EQ(Files(), std::vector<std::string>{"profiles.xml"}) << "no temporary file left";
}

TEST_F(kaXmlHandleSave, ReplacesTheOldFileAndReadsBackslashesAsSlashes) {
  // The old file is far longer than the new one. If it were overwritten without being cut, the
  // leftover x characters would follow the root and show in the bytes read back.
  ASSERT_TRUE(WriteTestFile(folder + "/p.xml", std::string(10000, 'x')));
  std::unique_ptr<kaXmlHandle> xml = ParseText("<A>1</A>");
  // Where a backslash is an ordinary character in file names, an unconverted path would create a
  // second, oddly named file, which the listing below would reveal.
  std::string path = folder + "\\p.xml";
  ASSERT_TRUE(xml->Save(std::wstring(path.begin(), path.end()).c_str()));
  std::string bytes = ReadTestFile(folder + "/p.xml");
  std::unique_ptr<kaXmlHandle> back = kaXmlHandle::Parse(bytes.c_str(), bytes.size());
  ASSERT_TRUE(back) << bytes;
  EXPECT_EQ(Text(back->GetChildText(L"A")), L"1");
  EXPECT_EQ(Files(), std::vector<std::string>{"p.xml"});
}

TEST_F(kaXmlHandleSave, FailureIsReportedAndLeavesNothingBehind) {
  std::unique_ptr<kaXmlHandle> xml = ParseText("<A>1</A>");
  EXPECT_FALSE(xml->Save(WidePath("missing-folder/p.xml").c_str()));
  std::filesystem::create_directories(folder + "/taken");
  EXPECT_FALSE(xml->Save(WidePath("taken").c_str())) << "a folder stands at the path";
  EXPECT_FALSE(xml->Save(nullptr));
  EXPECT_FALSE(xml->Save(L""));
  // The listing also shows that Save did not create missing-folder and left no partly written file
  // next to the folder in its way.
  EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
}

TEST(kaXmlHandle, LoadOfAMissingResourceIsNull) {
  // A missing resource gives no handle at all, unlike kaGlobals::Load, which returns an empty
  // table.
  EXPECT_EQ(kaXmlHandle::Load(L"Media\\no-such-file.xml"), nullptr);
  EXPECT_EQ(kaXmlHandle::Load(nullptr), nullptr);
}

}  // namespace
