// The object file over any buffer: the catalogue keeps prototypes only under
// type ids that have a class, each of its own type, and every one clones into
// a point of the same type and slot count that can be stepped and drawn.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "kaEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUpWithWindow();
  // The points' animations come from the demo animation file.
  FUZZ_CHECK(GetAnimationTable()->Load());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);  // the reader wants a zero byte after
  {
    kaActionPointCatalogue catalogue;
    if (catalogue.LoadFromBuffer(text.c_str())) {
      HGE* hge = GetEngine();
      for (const auto& [type, prototype] : catalogue.GetPrototypes()) {
        FUZZ_CHECK(prototype != nullptr);
        FUZZ_CHECK(type >= 0 && type <= 35 && type != 14);
        FUZZ_CHECK(prototype->GetType() == type);
        std::unique_ptr<kaActionPoint> point = prototype->Clone(1000 + type);
        FUZZ_CHECK(point && point->GetType() == type);
        FUZZ_CHECK(point->GetLinkCount() == prototype->GetLinkCount());
        point->SetVisible(true);
        point->Update(0.02f);
        if (hge->Gfx_BeginScene()) {
          point->RenderAt(0, 0);
          hge->Gfx_EndScene();
        }
      }
    }
  }
  DeleteTextureManager();
  return 0;
}
