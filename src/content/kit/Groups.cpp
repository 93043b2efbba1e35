/*
 * Makes the rectangles that other pieces sit in: canvases, groups, rows, columns, grids and
 * scrolling lists. Group creates an object and Put turns its Place into anchors, size and
 * position; the layout components are then added to that same object. What comes back is the
 * object or a component on it, and either can be the next piece's parent.
 */
#include "content/kit/Kit.h"

namespace kit {
namespace {

constexpr float kWorldUnitsPerCanvasUnit = 0.1f;

template <class Line>
Ref<Line> line(Node parent, std::string name, const LineOptions& options) {
  Ref<Line> layout = Group(parent, std::move(name), PlaceOf(options))->template Add<Line>();
  layout->Spacing = options.spacing;
  layout->Padding = {options.padding, options.padding, options.padding, options.padding};
  layout->StretchesAcross = options.stretch;
  return layout;
}

Ref<engine::LayoutGroup> listLayout(Ref<Object> content, const ListOptions& options) {
  if (options.cell != Vec2(0)) {
    auto grid = content->Add<engine::GridLayout>();
    grid->CellSize = options.cell;
    return grid;
  }
  Ref<engine::LineLayout> rows;
  if (options.horizontal) {
    rows = content->Add<engine::RowLayout>();
  } else {
    rows = content->Add<engine::ColumnLayout>();
  }
  rows->StretchesAcross = true;
  return rows;
}

}  // namespace

Ref<engine::Canvas> Canvas(Node parent, std::string name, const CanvasOptions& options) {
  using Mode = engine::Canvas::Mode;
  auto object = Object::Create(std::move(name), parent);
  auto canvas = object->Add<engine::Canvas>(options.mode);
  canvas->Layer = options.layer;
  canvas->Order = options.order;
  object->Add<engine::Raycaster>();
  // A world canvas has no scaler: its rectangle takes the size and the object shrinks to a tenth,
  // so 360 x 640 covers 36 x 64 world units. The other modes hand the size to a CanvasScaler.
  if (options.mode == Mode::World) {
    canvas->Rect()->SetSize(options.size);
    object->SetLocalScale(kWorldUnitsPerCanvasUnit);
  } else {
    object->Add<engine::CanvasScaler>(options.size);
  }
  if (options.mode == Mode::Overlay) object->Layer = engine::kOverlayLayer;
  canvas->SetPlaneDistance(options.distance);
  canvas->SetWorldCamera(options.camera);
  return canvas;
}

Ref<engine::Canvas> SortApart(Node piece, int order, engine::SortingLayer layer) {
  auto canvas = piece->Add<engine::Canvas>(engine::Canvas::Mode::Nested);
  canvas->Layer = layer;
  canvas->Order = order;
  return canvas;
}

Ref<engine::RectTransform> Put(Node piece, const Place& place) {
  Vec2 min = place.anchor, max = place.anchor;
  for (int axis : {0, 1}) {
    // With {-20, 40} at kBottom, x spans anchors 0 to 1 and ends up 20 narrower than the parent,
    // while y keeps both anchors at 0 and is 40 high. A side of exactly 0 stretches too.
    if (place.size[axis] > 0) continue;
    min[axis] = 0;
    max[axis] = 1;
  }
  auto rect = piece->GetOrAdd<engine::RectTransform>();
  rect->SetAnchors(min, max);
  rect->SetSizeDelta(place.size);
  rect->SetAnchoredPosition(place.at);
  return rect;
}

Ref<Object> Group(Node parent, std::string name, const Place& place) {
  return Put(Object::Create(std::move(name), parent), place)->Host();
}

Ref<Object> Zoomed(Node parent, std::string name, float scale) {
  auto group = Group(parent, std::move(name));
  // The anchors make up for the scale set next: 0.5 spreads them from -0.5 to 1.5, twice the
  // parent, and half of that fills it again. The scale must not be 0, since it divides here.
  RectOf(group)->SetAnchors(kCenter - 0.5f / scale, kCenter + 0.5f / scale);
  group->SetLocalScale(scale);
  return group;
}

Ref<Object> Row(Node parent, std::string name, const LineOptions& options) {
  auto row = line<engine::RowLayout>(parent, std::move(name), options);
  row->Horizontal = options.align;
  return row->Host();
}

Ref<Object> Column(Node parent, std::string name, const LineOptions& options) {
  auto column = line<engine::ColumnLayout>(parent, std::move(name), options);
  column->Vertical = options.align;
  return column->Host();
}

void Flex(Node piece, float share) { piece->GetOrAdd<engine::LayoutElement>()->Flex = share; }

Ref<Object> Grid(Node parent, std::string name, const GridOptions& options) {
  auto grid = Group(parent, std::move(name), PlaceOf(options))->Add<engine::GridLayout>();
  grid->CellSize = options.cell;
  grid->Columns = options.columns;
  grid->Spacing = options.spacing;
  grid->Vertical = kStart;
  return grid->Host();
}

Ref<engine::ScrollView> ScrollList(Node parent, std::string name, const ListOptions& options) {
  constexpr float kBarWidth = 3;
  bool sideways = options.horizontal;
  auto view = Picture(parent, std::move(name), {options.at, options.size, options.anchor})->Host();
  view->Get<engine::Image>()->Color = engine::kClear;
  // Clear but touchable, so a drag that begins between two rows still reaches the list.
  view->Get<engine::Image>()->Touchable = true;
  view->Add<engine::RectMask>();
  auto list = view->Add<engine::ScrollView>();
  list->Horizontal = sideways;

  auto content = Group(view, "Content");
  list->Content = RectOf(content);
  list->Content->SetPivot(kTopLeft);
  // Replaces the stretching anchors that Group gave. The content hangs from the view's top edge,
  // or from its left one when sideways, and spans the view across. With the top left pivot it
  // grows away from that edge, and only that length is left to the SizeFitter below.
  list->Content->SetAnchors(sideways ? kBottomLeft : kTopLeft, sideways ? kTopLeft : kTopRight);
  auto layout = listLayout(content, options);
  layout->Spacing = options.spacing;
  layout->Padding = {options.padding, options.padding, options.padding, options.padding};
  (sideways ? layout->Horizontal : layout->Vertical) = kStart;
  content->Add<engine::SizeFitter>(sideways, !sideways);

  auto bar = Group(view, "Bar",
                   sideways ? Place{{0, kBarWidth / 2}, {-8, kBarWidth}, kBottom}
                            : Place{{-kBarWidth / 2, 0}, {kBarWidth, -8}, kRight});
  // The bar is a child of the view, not of the content, so it stays put while the rows scroll.
  // Made after the content, it is drawn over them.
  list->Thumb = Hidden(Picture(bar, "Thumb", {.sprite = kPill, .color = kPlum.WithAlpha(0.4f)}))->Rect();
  return list;
}

Ref<engine::RectTransform> RectOf(Node piece) { return piece->GetOrAdd<engine::RectTransform>(); }

}  // namespace kit
