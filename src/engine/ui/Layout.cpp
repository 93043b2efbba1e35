/*
 * Collects layouts that need work in a shared pending roster and arranges them when flushed.
 * Changes to children, sizes, texts or wishes mark layouts dirty; Flush then runs each one's
 * arrange(). Lines and grids measure with PreferredSize() and place members through put(), while a
 * fitter sizes its own rectangle from the text or group beside it.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Roster<Layout>& pending() {
  static auto* roster = new Roster<Layout>;
  return *roster;
}

// A disabled element counts as none, so its child is laid out as if it had no wishes.
Ref<LayoutElement> wishesOf(const Object& object) {
  auto element = object.Get<LayoutElement>();
  return element && element->Enabled() ? element : nullptr;
}

float flexOf(const RectTransform& member) {
  auto wishes = wishesOf(*member.Host());
  return wishes ? wishes->Flex : 0;
}

}  // namespace

void Layout::MarkDirty() {
  // One that is not live need not be noted, since OnEnabled() marks it later.
  if (IsLive()) pending().Add(this, slot);
}

void Layout::MarkDirty(const Object& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& layout : object.GetAll<Layout>()) layout->MarkDirty();
}

// One layout's work may upset another's, so this goes round until all are content.
void Layout::Flush() {
  // Stops layouts that keep upsetting each other from hanging the frame. What is left stays
  // pending for the next flush.
  constexpr int kMostRounds = 32;
  for (int round = 0; round < kMostRounds && pending().Count() > 0; ++round) {
    pending().ForEach([](Layout& layout) {
      // Taken out before the work, so that a mark made during arrange() counts for another round.
      pending().Remove(layout.slot);
      Guarded("a layout", [&] { layout.arrange(); });
    });
  }
}

void Layout::OnDisabled() { pending().Remove(slot); }

// Marks every layout on the object, so a fitter beside the group is worked out again too.
void LayoutGroup::OnChildrenChanged() { MarkDirty(*Host()); }

std::vector<Ref<RectTransform>> LayoutGroup::members() const {
  std::vector<Ref<RectTransform>> all;
  for (const Object* child : Host()->RawChildren()) {
    if (!child->ActiveSelf()) continue;
    if (auto wishes = wishesOf(*child); wishes && wishes->Ignored) continue;
    if (auto rect = child->Get<RectTransform>()) all.push_back(rect);
  }
  return all;
}

Vec2 LayoutGroup::paddingSize() const { return {Padding.left + Padding.right, Padding.top + Padding.bottom}; }

Vec2 LayoutGroup::alignment() const {
  // Turns 0, 1 and 2 into 0, 0.5 and 1, the share of spare room that goes before the children.
  return Vec2(static_cast<int>(Horizontal), static_cast<int>(Vertical)) / 2.f;
}

void LayoutGroup::put(RectTransform& member, Vec2 corner, Vec2 size) const {
  member.SetSize(size);
  Box frame = Rect()->LocalBox();
  // Corners count downwards but local y goes up. In a frame from -100 to 100 with padding 10, a 40
  // x 20 member at corner 0 has its bottom left at (-90, 70); with a central pivot it is placed at
  // (-70, 80).
  Vec2 bottomLeft{frame.min.x + Padding.left + corner.x, frame.max.y - Padding.top - corner.y - size.y};
  member.Host()->SetLocalPosition({bottomLeft + size * member.Pivot(), member.Host()->LocalPosition().z});
}

Vec2 LineLayout::PreferredSize() const {
  auto all = members();
  Vec2 size(0);
  for (const auto& member : all) {
    // Flexible members add no length, so the sizes that arrange() gives them do not change the
    // next result. Their spacing and breadth still count.
    if (flexOf(*member) <= 0) size[axis] += member->Size()[axis];
    size[1 - axis] = std::max(size[1 - axis], member->Size()[1 - axis]);
  }
  if (!all.empty()) size[axis] += Spacing * (all.size() - 1);
  return size + paddingSize();
}

void LineLayout::arrange() {
  auto all = members();
  int across = 1 - axis;
  float breadth = (Rect()->Size() - paddingSize())[across];
  // Negative when the children do not fit; centred ones then stick out equally at both ends.
  float spare = (Rect()->Size() - PreferredSize())[axis];
  float totalFlex = 0;
  for (const auto& member : all) totalFlex += flexOf(*member);

  Vec2 corner(0);
  if (totalFlex <= 0) corner[axis] = spare * alignment()[axis];
  for (const auto& member : all) {
    Vec2 size = member->Size();
    // With 80 to spare, flexes of 1 and 3 get 20 and 60.
    if (float flex = flexOf(*member); flex > 0) size[axis] = std::max(spare, 0.f) * flex / totalFlex;
    if (StretchesAcross) size[across] = breadth;
    corner[across] = (breadth - size[across]) * alignment()[across];
    put(*member, corner, size);
    corner[axis] += size[axis] + Spacing;
  }
}

int GridLayout::columnCount() const {
  if (Columns > 0) return Columns;
  constexpr float kSlack = 0.01f;
  // The last column needs no spacing after it, so one is added to the room: 170 wide with cells of
  // 50 and spacing 10 gives 180 / 60 = 3. The slack keeps an exact fit from being rounded down.
  float room = Rect()->Size().x - paddingSize().x + Spacing + kSlack;
  // At least 1, since the callers divide by it.
  return std::max(1, Saturate<int>(room / (CellSize.x + Spacing)));
}

Vec2 GridLayout::PreferredSize() const {
  int columns = columnCount();
  // Rounds up: 7 members in 3 columns take 3 rows.
  int rows = (static_cast<int>(members().size()) + columns - 1) / columns;
  // With no members the height would be minus one spacing, so it is held at 0.
  return glm::max(Vec2(columns, rows) * (CellSize + Spacing) - Spacing, 0.f) + paddingSize();
}

void GridLayout::arrange() {
  int columns = columnCount(), index = 0;
  Vec2 start = (Rect()->Size() - PreferredSize()) * alignment();
  for (const auto& member : members()) {
    put(*member, start + Vec2(index % columns, index / columns) * (CellSize + Spacing), CellSize);
    ++index;
  }
}

void LayoutElement::OnEnabled() {
  // The group that reads these wishes is on the parent, so its layouts must run again.
  if (auto parent = Host()->Parent()) Layout::MarkDirty(*parent);
}

void SizeFitter::SetFitsWidth(bool fits) {
  fitsWidth = fits;
  MarkDirty();
}

// The width comes first, since the height of a text or a grid follows from it.
void SizeFitter::arrange() {
  // When both are there, the text decides.
  auto text = Host()->Get<Text>();
  auto group = Host()->Get<LayoutGroup>();
  if (!text && !group) return;
  // A little to spare, or rounding could wrap the last word.
  constexpr float kTextSlack = 0.5f;
  if (fitsWidth) {
    Rect()->SetSize(
        {text ? text->PreferredWidth() + kTextSlack : group->PreferredSize().x, Rect()->Size().y});
  }
  if (fitsHeight)
    Rect()->SetSize({Rect()->Size().x, text ? text->PreferredHeight() : group->PreferredSize().y});
}

}  // namespace engine
