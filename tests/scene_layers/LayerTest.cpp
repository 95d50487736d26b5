// Draw order, alpha and ownership of layers and the layer manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "SceneTestUtil.h"
#include "scene/kaLayer.h"
#include "scene/kaLayerManager.h"

namespace {

// Reads the layer's own list, so hidden children count too, unlike in a draw log. The cast is
// unchecked: call it only on layers whose children are all Probes, not on one holding a nested
// layer.
std::vector<int> ListedIds(const kaLayer& layer) {
  std::vector<int> ids;
  for (const kaRenderable* child : layer.GetChildren())
    ids.push_back(static_cast<const Probe*>(child)->Id());
  return ids;
}

// A probe whose vertical key is not its y.
class KeyedProbe : public Probe {
 public:
  KeyedProbe(int id, float x, float y, float keyY) : Probe(id, x, y), mKeyY(keyY) {}
  float GetSortKeyY() const override { return mKeyY; }

 private:
  float mKeyY;
};

TEST(Renderable, StartsVisibleOpaqueAndInNoLayerAndACopyStaysOutOfTheLayer) {
  kaLayer layer;
  Probe* original = new Probe(1, 5, 6);
  EXPECT_TRUE(original->IsVisible());
  EXPECT_EQ(original->GetAlpha(), 1.0f);
  EXPECT_EQ(original->GetLayer(), nullptr);
  EXPECT_FALSE(original->HitTest(5, 6));

  // From here the layer owns the probe, which is why the test has no delete for it.
  original->SetLayer(&layer);
  original->SetAlpha(0.25f);
  Probe copy(*original);
  // Position and alpha are copied but the layer link is not, so the layer still lists just the
  // original.
  EXPECT_EQ(copy.GetLayer(), nullptr);
  EXPECT_EQ(copy.GetX(), 5.0f);
  EXPECT_EQ(copy.GetAlpha(), 0.25f);
  EXPECT_EQ(layer.GetChildren().size(), 1u);
  copy.SetY(0);  // no layer: nothing to re-sort
  EXPECT_EQ(layer.GetChildren().size(), 1u);
}

TEST(Layer, KeepsChildrenInDrawOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> positions;  // id = index + 1, added in this order
    std::vector<int> order;
  };
  // A newcomer is put before the first child that does not draw before it. In the second case the
  // list is 1, 3, 2 when probe 4 arrives with y 20: it passes probe 1 (10 < 20), meets its equal,
  // probe 3, and stops there, giving 1, 4, 3, 2.
  const Case cases[] = {
      {"sorted by y", {{0, 10}, {0, 30}, {0, 20}}, {1, 3, 2}},
      {"a newcomer goes before its equals", {{0, 10}, {0, 30}, {0, 20}, {0, 20}}, {1, 4, 3, 2}},
      {"equal y by x", {{50, 10}, {20, 10}, {30, 10}, {0, 5}}, {4, 2, 3, 1}},
      {"negative keys", {{0, -1}, {0, -100}, {0, 0}}, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DrawRecord> log;
    kaLayer layer;
    for (size_t i = 0; i < c.positions.size(); ++i) {
      (new Probe(int(i) + 1, c.positions[i].first, c.positions[i].second, &log))->SetLayer(&layer);
    }
    EXPECT_EQ(ListedIds(layer), c.order);
    layer.Render();
    EXPECT_EQ(DrawnIds(log), c.order);
  }
}

TEST(Layer, SortsBySortKeysNotPosition) {
  kaLayer layer;
  (new Probe(1, 0, 50))->SetLayer(&layer);
  (new KeyedProbe(2, 0, 10, 100))->SetLayer(&layer);  // drawn in front despite y 10
  (new KeyedProbe(3, 0, 90, 0))->SetLayer(&layer);
  // The keys are 50, 100 and 0 for probes 1, 2 and 3; sorting by y would have given 2, 1, 3.
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{3, 1, 2}));
}

TEST(Layer, PositionSettersResortAtOnce) {
  kaLayer layer;
  Probe* a = new Probe(1, 0, 10);
  Probe* b = new Probe(2, 0, 20);
  Probe* c = new Probe(3, 0, 30);
  for (Probe* p : {a, b, c}) p->SetLayer(&layer);

  c->SetY(5);
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{3, 1, 2}));
  a->SetPosition(0, 40);
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{3, 2, 1}));
  b->SetPosition(7, 5);  // same y as c, larger x
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{3, 2, 1}));
  // With y tied at 5, x decides: -7 now comes before the 0 of c.
  b->SetX(-7);
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{2, 3, 1}));

  // A child listed twice (inserted again by hand) stands once after it moves.
  layer.InsertSorted(a);
  // InsertSorted does not look for an earlier entry, so the list grows to four. The move below has
  // to take out both entries before it puts one back.
  EXPECT_EQ(layer.GetChildren().size(), 4u);
  a->SetY(0);
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{1, 2, 3}));
}

// Moves that keep a child between its neighbours leave it in place; the
// order after any run of moves, ties included, is the one that taking the
// child out and inserting it again gives.
TEST(Layer, MovesKeepTheOrderOfAFreshInsertion) {
  kaLayer layer;
  std::vector<Probe*> probes;
  std::vector<int> model;  // ids in the expected order
  std::vector<std::pair<float, float>> keys(12);
  // True if probe a draws strictly before the key (x, y); the pairs hold x first, y second. Equal
  // keys give false, which is what puts a newcomer ahead of its equals.
  const auto drawsBefore = [&](int a, float y, float x) {
    return keys[size_t(a)].second < y || (keys[size_t(a)].second == y && keys[size_t(a)].first < x);
  };
  // The plain model of a move: take the id out, then insert it by linear search. It reads the new
  // key from keys, so keys must be updated before the call.
  const auto place = [&](int id) {
    model.erase(std::remove(model.begin(), model.end(), id), model.end());
    auto at = model.begin();
    while (at != model.end() && drawsBefore(*at, keys[size_t(id)].second, keys[size_t(id)].first)) ++at;
    model.insert(at, id);
  };
  unsigned seed = 7;
  // A fixed seed repeats the same moves on every run. The unsigned multiplication wraps by
  // definition, and the upper bits are used because the low bits of such a generator repeat
  // quickly.
  const auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int id = 0; id < 12; ++id) {
    // Three x values and four y values give just 12 distinct keys for 12 probes, so ties are
    // frequent.
    keys[size_t(id)] = {float(next(3)), float(next(4))};
    probes.push_back(new Probe(id, keys[size_t(id)].first, keys[size_t(id)].second));
    probes.back()->SetLayer(&layer);
    place(id);
  }
  ASSERT_EQ(ListedIds(layer), model);
  for (int step = 0; step < 400; ++step) {
    const int id = int(next(12));
    // Often a move that changes nothing, or only a little.
    if (next(2) == 0) keys[size_t(id)].second = float(next(4));
    if (next(2) == 0) keys[size_t(id)].first = float(next(3));
    // Called even when neither key changed, and that can still alter the order: of two equal
    // probes A, B, setting B to its own position puts it before A, as a fresh insertion would.
    probes[size_t(id)]->SetPosition(keys[size_t(id)].first, keys[size_t(id)].second);
    place(id);
    // Stops at the first mismatch, so the step printed is the move that broke the order.
    ASSERT_EQ(ListedIds(layer), model) << "step " << step;
  }
}

TEST(Layer, SetLayerJoinsLeavesAndMovesBetweenLayers) {
  kaLayer first, second;
  Probe* p = new Probe(1, 0, 10);
  (new Probe(2, 0, 20))->SetLayer(&first);
  p->SetLayer(&first);
  // Joining the same layer again must not list the probe twice.
  p->SetLayer(&first);
  EXPECT_EQ(ListedIds(first), (std::vector<int>{1, 2}));
  EXPECT_EQ(p->GetLayer(), &first);

  p->SetLayer(&second);
  EXPECT_EQ(ListedIds(first), (std::vector<int>{2}));
  EXPECT_EQ(ListedIds(second), (std::vector<int>{1}));

  p->SetLayer(nullptr);
  EXPECT_TRUE(second.GetChildren().empty());
  EXPECT_EQ(p->GetLayer(), nullptr);
  // Leaving without a new layer hands ownership back, so the test deletes the probe itself.
  delete p;
}

TEST(Layer, DeletedChildLeavesTheRestDrawingUnchanged) {
  std::vector<DrawRecord> log;
  kaLayer layer;
  Probe* doomed = nullptr;
  for (int i = 1; i <= 3; ++i) {
    Probe* p = new Probe(i, 0, float(i) * 10, &log);
    p->SetLayer(&layer);
    if (i == 2) doomed = p;
  }
  // The layer is not told separately: deleting the child has to unlink it, or Render below would
  // reach a dangling pointer.
  delete doomed;
  EXPECT_EQ(ListedIds(layer), (std::vector<int>{1, 3}));
  layer.Render();
  EXPECT_EQ(DrawnIds(log), (std::vector<int>{1, 3}));
}

TEST(Layer, DeletingTheLayerDeletesEachChildOnce) {
  int deletions = 0;
  {
    auto outer = std::make_unique<kaLayer>();
    kaLayer* inner = new kaLayer;  // a layer nested in a layer is a child like any other
    inner->SetLayer(outer.get());
    for (int i = 0; i < 3; ++i)
      (new Probe(i, 0, float(i), nullptr, &deletions))->SetLayer(outer.get());
    for (int i = 0; i < 2; ++i) (new Probe(i, 0, float(i), nullptr, &deletions))->SetLayer(inner);
    // Listed without its link set: still owned and deleted by the layer.
    outer->InsertSorted(new Probe(9, 0, 99, nullptr, &deletions));
  }
  // Three probes in outer, two in inner and the one inserted by hand; the inner layer is deleted
  // as well but has no counter.
  EXPECT_EQ(deletions, 6);
}

TEST(Layer, DrawsVisibleChildrenAtTheOffsetWithComposedAlpha) {
  std::vector<DrawRecord> log;
  kaLayer layer;
  layer.SetPosition(100, 50);
  layer.SetAlpha(0.5f);
  Probe* half = new Probe(1, 0, 1, &log);
  half->SetAlpha(0.5f);
  Probe* hidden = new Probe(2, 0, 2, &log);
  hidden->SetVisible(false);
  Probe* opaque = new Probe(3, 0, 3, &log);
  for (Probe* p : {half, hidden, opaque}) p->SetLayer(&layer);

  layer.Render();
  ASSERT_EQ(DrawnIds(log), (std::vector<int>{1, 3}));
  // Layer alpha times child alpha: 0.5 * 0.5 = 0.25 for the first, 0.5 * 1 for the last.
  EXPECT_FLOAT_EQ(log[0].alpha, 0.25f);
  EXPECT_FLOAT_EQ(log[1].alpha, 0.5f);
  EXPECT_EQ(log[0].offsetX, 100.0f);
  EXPECT_EQ(log[0].offsetY, 50.0f);
  // The composed alpha must not stay on the child, or each further frame would fade it again, to
  // 0.125 on the next.
  EXPECT_EQ(half->GetAlpha(), 0.5f);
  EXPECT_EQ(opaque->GetAlpha(), 1.0f);

  log.clear();
  layer.RenderAt(-3, 4);
  ASSERT_EQ(log.size(), 2u);
  // The given offset replaces the layer's position instead of adding to it: -3, not 97.
  EXPECT_EQ(log[0].offsetX, -3.0f);
  EXPECT_EQ(log[0].offsetY, 4.0f);
}

TEST(LayerManager, HasThirtyTwoLayers) {
  kaLayerManager manager;
  EXPECT_NE(manager.GetLayer(0), nullptr);
  EXPECT_NE(manager.GetLayer(31), nullptr);
  EXPECT_NE(manager.GetLayer(0), manager.GetLayer(31));
  // An index outside 0 to 31 gives null, so callers with a computed index have to check the
  // result.
  EXPECT_EQ(manager.GetLayer(-1), nullptr);
  EXPECT_EQ(manager.GetLayer(32), nullptr);
  EXPECT_EQ(manager.GetLayer(), nullptr);  // the manager's own layer
}

TEST(LayerManager, DrawsBackToFrontSkippingHiddenLayers) {
  std::vector<DrawRecord> log;
  kaLayerManager manager;
  for (int i : {0, 1, 2, 31}) (new Probe(i, 0, 0, &log))->SetLayer(manager.GetLayer(i));
  manager.GetLayer(1)->SetVisible(false);
  manager.Render();
  // The highest index is painted first and layer 0 last, in front. The probes share one position,
  // so only the layer index can decide this order.
  EXPECT_EQ(DrawnIds(log), (std::vector<int>{31, 2, 0}));
}

TEST(LayerManager, OffsetDependsOnWhetherTheManagerSitsAtTheOrigin) {
  struct Case {
    float managerX, managerY;
    float drawnX, drawnY;
  };
  // Away from the origin the manager's position replaces that of the layer and is not added: a
  // manager at (1, 0) draws the layer at (100, 7) with offset (1, 0), not (101, 7).
  const Case cases[] = {
      {0, 0, 100, 7},           // each layer at its own position
      {1e-7f, -1e-7f, 100, 7},  // close enough to the origin
      {1, 0, 1, 0},             // every layer at the manager's position
      {0, -20, 0, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "manager at " << c.managerX << ", " << c.managerY);
    std::vector<DrawRecord> log;
    kaLayerManager manager;
    manager.SetPosition(c.managerX, c.managerY);
    manager.GetLayer(3)->SetPosition(100, 7);
    (new Probe(1, 0, 0, &log))->SetLayer(manager.GetLayer(3));
    manager.Render();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].offsetX, c.drawnX);
    EXPECT_EQ(log[0].offsetY, c.drawnY);
  }
}

TEST(LayerManager, ManagerAlphaReplacesLayerAlphaForTheDraw) {
  std::vector<DrawRecord> log;
  kaLayerManager manager;
  manager.SetAlpha(0.5f);
  kaLayer* layer = manager.GetLayer(4);
  layer->SetAlpha(0.2f);
  Probe* p = new Probe(1, 0, 0, &log);
  p->SetAlpha(0.5f);
  p->SetLayer(layer);
  manager.RenderAt(0, 0);
  ASSERT_EQ(log.size(), 1u);
  // 0.5 from the manager times 0.5 from the probe. Had the layer's 0.2 counted as well, this would
  // be 0.05.
  EXPECT_FLOAT_EQ(log[0].alpha, 0.25f);
  // The replacement lasts for the draw only; the layer has its own alpha again afterwards.
  EXPECT_EQ(layer->GetAlpha(), 0.2f);
  EXPECT_EQ(p->GetAlpha(), 0.5f);
}

using LayerPixels = HeadlessWindow;

TEST_F(LayerPixels, ManagerPaintsBackLayersFirstAndFadesByAlpha) {
  kaLayerManager manager;
  // The layer index doubles as the probe's id. The layer owns the probe, so the returned pointer
  // is just for further setup.
  auto add = [&](int layer, float x, float y, float size, uint32_t rgb) {
    Probe* p = new Probe(layer, x, y);
    p->SetRect(size, size, rgb);
    p->SetLayer(manager.GetLayer(layer));
    return p;
  };
  add(0, 90, 90, 20, 0x0000FF);   // front: blue
  add(1, 50, 50, 100, 0x00FF00);  // green
  add(2, 0, 0, 200, 0xFF0000);    // back: red
  // Within one layer the lower object covers the upper one.
  add(5, 300, 310, 40, 0xFFFFFF);
  add(5, 300, 300, 40, 0x00FFFF);
  Probe* faded = add(6, 500, 100, 40, 0xFFFFFF);
  faded->SetAlpha(0.5f);
  manager.GetLayer(6)->SetAlpha(0.25f);  // replaced by the manager's alpha 1

  Frame([&] { manager.Render(); });
  // The three squares are nested: (100, 100) lies in all of them, (60, 60) in green and red, (10,
  // 10) in red alone, so each pixel shows which layer ended on top.
  EXPECT_EQ(Pixel(100, 100), 0x0000FFu);
  EXPECT_EQ(Pixel(60, 60), 0x00FF00u);
  EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(Pixel(210, 10), 0u);
  EXPECT_EQ(Pixel(320, 305), 0x00FFFFu);
  // Both squares of layer 5 cover this point. White has y 310 against 300, so it is painted later
  // although it was added first.
  EXPECT_EQ(Pixel(320, 320), 0xFFFFFFu);
  const uint32_t grey = Pixel(520, 120) & 0xFF;
  // White at alpha 0.5 over black is about 128; with the layer's 0.25 included it would be near
  // 32.
  EXPECT_NEAR(int(grey), 128, 3);

  // The manager fades every layer alike.
  manager.SetAlpha(0.5f);
  Frame([&] { manager.Render(); });
  // Manager 0.5 times probe 0.5 leaves a quarter of 255, about 64, while the opaque red square
  // below drops to half.
  EXPECT_NEAR(int(Pixel(520, 120) & 0xFF), 64, 3);
  EXPECT_NEAR(int((Pixel(10, 10) >> 16) & 0xFF), 128, 3);
}

}  // namespace
