// Components that place and size rectangles. They work at the end of a frame in which something changed, and
// only while shown. After changing a field of a shown one, call MarkDirty().
#pragma once

#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Layout : public Widget {
 public:
  void MarkDirty();
  // Marks the layouts on that object.
  static void MarkDirty(const Object& object);
  // Does the pending work now, for code that cannot wait for the frame's end.
  static void Flush();

  void OnEnabled() override { MarkDirty(); }
  void OnDisabled() override;
  void OnResized() override { MarkDirty(); }

 protected:
  virtual void arrange() = 0;

 private:
  RosterSlot slot;
};

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Places the children that are shown, in sibling order, from the top left.
class LayoutGroup : public Layout {
 public:
  engine::Padding Padding;
  float Spacing = 0;
  // Where the children go when there is room to spare.
  Align Horizontal = Align::Center, Vertical = Align::Center;

  // What the children and the padding take.
  virtual Vec2 PreferredSize() const = 0;

  void OnChildrenChanged() override;

 protected:
  std::vector<Ref<RectTransform>> members() const;
  Vec2 paddingSize() const;
  Vec2 alignment() const;
  // `corner` is right and down from the padding's top left.
  void put(RectTransform& member, Vec2 corner, Vec2 size) const;
};

// A row or a column. Children keep their own sizes unless told otherwise.
class LineLayout : public LayoutGroup {
 public:
  // Gives every child the full height of a row, or the full width of a column.
  bool StretchesAcross = false;

  Vec2 PreferredSize() const override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void arrange() override;

  int axis;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize{50};
  // 0 means as many as fit.
  int Columns = 0;

  Vec2 PreferredSize() const override;

 private:
  void arrange() override;
  int columnCount() const;
};

// A child's wishes to the group above it.
class LayoutElement : public Component {
 public:
  // The group leaves it where it is.
  bool Ignored = false;
  // Above 0, its length in a row or column is this share of the room that the other children leave.
  float Flex = 0;

  void OnEnabled() override;
  void OnDisabled() override { OnEnabled(); }
};

// Sizes its rectangle to the text or the group beside it.
class SizeFitter : public Layout {
 public:
  explicit SizeFitter(bool fitsWidth = false, bool fitsHeight = false)
      : fitsWidth(fitsWidth), fitsHeight(fitsHeight) {}

  void SetFitsWidth(bool fits);

 private:
  void arrange() override;

  bool fitsWidth, fitsHeight;
};

}  // namespace engine
