// The parts of the dialog toolkit that none of the dialogs reaches.

#include <list>
#include <map>

#include "host/core/errors.h"
#include "host/core/notifications.h"
#include "host/ui/windows/dialog.h"
#include "host/viewer/suites.h"
#include "shell/dialogs/legacy_index_folder.h"
#include "shell/toolkit/base_item.h"
#include "shell/toolkit/utils/lists.h"
#include "shell/toolkit/utils/resize.h"
#include "shell/toolkit/window_styles.h"
#include "shell/toolkit/wrappers/list_view.h"
#include "tests/dialogs/support/dialog_test.h"

namespace quelvix {
namespace {

using namespace KVXUtils;
using plenavo::AsDialogItem;
using plenavo::AsToolkitItem;
using plenavo::Provide;
using testing::ElementsAre;
using testing::HasSubstr;

// Loads the plugin for each test and holds the one dialog that the test builds. A test that
// destroys its dialog itself must empty dialog_ first, or the destructor would destroy it again.
class ToolkitTest : public harness::DialogTest {
 protected:
  ToolkitTest() { LoadPlugin(); }
  ~ToolkitTest() override {
    if (dialog_) dialog_.get()->Destroy();
  }

  // The layout has one item to a line, indented by two spaces for each level below the dialog. The
  // number after the kind is the ID that GetItem takes, so "  label 5" is found as item 5.
  void Build(const std::string& items) {
    dialog_ = &plenavo::Dialog::Create("dialog\n" + items, nullptr, kModalDialog);
  }

  IKVXDialog dialog_;
};

TEST_F(ToolkitTest, AllSuitesAreServedUntilTheHostTakesThemBack) {
// DIALOG_SUITES applies the macro to each suite in its list, so a suite added there is checked
// here without a change to this test.
#define EXPECT_SERVED(Name, servedAs, version) EXPECT_TRUE(get##Name()) << servedAs;
  DIALOG_SUITES(EXPECT_SERVED)
  const auto error = plenavo::Try([] { IKVXImage().GetWidth(); });
  // The suite of images is served although the host has no function behind Width, so the fault
  // shows only when the function is called. ProvideImages below fills such gaps for the test that
  // draws.
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "the host does not provide Width");

  // From here on the getters answer null, and a call through a wrapper has to end in an error that
  // Try can catch.
  plenavo::Notify(host::kDialogSuitesWillGo);
  EXPECT_FALSE(getKVXDialog());
  EXPECT_TRUE(plenavo::Try([] { IKVXItem().Hide(); }));
}

TEST_F(ToolkitTest, AFaultyLayoutIsRefusedWithTheReason) {
  // Each layout is paired with a part of the message it must cause. Three spaces fit no level, and
  // six below a row at two skip one. The last layout is a second "dialog" line, since Build has
  // already written the first.
  const std::pair<const char*, const char*> faults[] = {{"   label", "indentation"},
                                                        {"  row\n      label", "indentation"},
                                                        {"  label \"open", "open quote"},
                                                        {"  label 'abc'", "four letters"},
                                                        {"  label wide", "attribute"},
                                                        {"  label width=4x", "length"},
                                                        {"  slider", "kind"},
                                                        {"  label\n    label", "no room"},
                                                        {"dialog", "one dialog"}};
  for (const auto& fault : faults) {
    const auto error = plenavo::Try([&] { Build(fault.first); });
    EXPECT_THAT(error ? error->what() : "", HasSubstr(fault.second)) << fault.first;
  }
}

TEST_F(ToolkitTest, PopupsAndListBoxesAreFilledAndChosenAlike) {
  Build("  popup 5\n  list 6");
  // Both kinds of item go through the same steps with the same expected indexes, so that code
  // using these helpers need not know which kind it has.
  for (const IKVXItem item : {dialog_.GetItem(5), dialog_.GetItem(6)}) {
    AddStringToItemList(item, u"a", false, true);
    AddStringToItemList(item, IDS_READY, false, true);
    EXPECT_EQ(GetIndexOfSelectedEntry(item), -1);
    // Insertion keeps the entries sorted without regard to case, and puts an equal one behind its
    // like. The list grows from a, Ready to a, b, Ready, then a, A, b, Ready, then z goes to the
    // end at 4, and the empty text goes to the front at 0.
    EXPECT_EQ(InsertStringToItemList(item, u"b", true, true).GetIndex(), 1);
    EXPECT_EQ(InsertStringToItemList(item, u"A", false, true).GetIndex(), 1);
    EXPECT_EQ(InsertStringToItemList(item, u"z", false, true).GetIndex(), 4);
    EXPECT_EQ(InsertStringToItemList(item, HXText{}, false, true).GetIndex(), 0);
    // Only b was inserted as the selected entry. It began at 1, and A and the empty text have
    // since pushed it to 3, so the selection must follow the entry and not the index.
    EXPECT_EQ(GetIndexOfSelectedEntry(item), 3);

    const CHXText text;
    SetSelectedEntryByText(item, CHXText(IDS_READY).get());
    // No entry has this text, and the selection must then stay where it was, so Ready is still
    // read back below.
    SetSelectedEntryByText(item, CHXText(IDS_ERROR).get());
    GetTextOfSelectedEntry(item, text.get());
    EXPECT_EQ(text.utf8(), "Ready");

    RemoveAllEntries(item);
    EXPECT_EQ(item.GetList().NumberOfEntries(), 0);
  }
}

TEST_F(ToolkitTest, ACellTextThatCannotBeCopiedIsAnError) {
  Build("  table 5");
  const CUITMultiColumnListView view(dialog_.GetItem(5));
  uint32_t column = 0;
  uint32_t row = 0;
  view.AddColumn(1, CHXText().get(), {kAlignLeft, 50, 50, 50, kTextCells}, &column);
  view.AddRow(&row);
  // This success shows that the cell takes text, so the failure on the next line is due to the
  // null text alone. Both are reported as a status and not as an exception.
  EXPECT_EQ(view.SetCellText(column, row, CHXText(IDS_READY).get()), 0);
  EXPECT_NE(view.SetCellText(column, row, nullptr), 0);
}

TEST_F(ToolkitTest, AnItemThatCannotMoveStaysWhereItWas) {
  Build("  label 5\n  label 6");
  const CUITItem label(dialog_.GetItem(5));
  // A label cannot hold other items, so the move is refused. The item must not have been taken
  // from its old parent by then, or the lookup below would find nothing.
  const auto error = plenavo::Try([&] { label.ChangeParent(CUITItem(dialog_.GetItem(6)).get()); });
  EXPECT_THAT(error ? error->what() : "", HasSubstr("room for others"));
  EXPECT_TRUE(dialog_.GetItem(5));
}

TEST_F(ToolkitTest, AShortenedTextShowsItsWholeSelfAsItsTip) {
  Build("  label 5");
  const IKVXItem item = dialog_.GetItem(5);
  // GTK answers a new string, or null for a widget without a tip, which is turned into an empty
  // text here.
  const auto tip = [&] {
    const plenavo::GlibString text(gtk_widget_get_tooltip_text(item.get()->widget));
    return std::string(text ? text.get() : "");
  };
  item.SetText(CHXText::FromUtf8("/before"));
  EXPECT_EQ(tip(), "");
  // The tip must appear for the text that is already there when the style is set, and must change
  // with each text set after that.
  item.SetItemStyle(kStyleShortenMiddle);
  EXPECT_EQ(tip(), "/before");
  item.SetText(CHXText::FromUtf8("/a/folder/after.pdf"));
  EXPECT_EQ(tip(), "/a/folder/after.pdf");
}

TEST_F(ToolkitTest, AnItemAndItsObjectGoTogether) {
  // Counts its deletions through the user data, which therefore must still be readable in the
  // destructor. Its Notify always raises an error.
  struct Counted : BaseKVXItem {
    Counted(IKVXItem item, int* deletions) : BaseKVXItem(item, deletions) {}
    ~Counted() override { ++*static_cast<int*>(UserData()); }
    void Notify(IKVXNotifier) override { Raise(kErrorGeneral); }
  };
  Build("  button 5\n  button 6");
  int deletions = 0;
  // The temporary object is deleted at the end of this statement and must take its item with it.
  // The error from Notify has to stop inside SendNotify, or it would end the test.
  Counted(dialog_.GetItem(5), &deletions).SendNotify(kUserChanged);
  EXPECT_FALSE(dialog_.GetItem(5));

  // Nothing here deletes this object: it belongs to its item, and goes when the dialog is
  // destroyed. That makes the second deletion.
  new Counted(dialog_.GetItem(6), &deletions);
  // Emptying dialog_ first keeps the fixture's destructor from destroying the dialog again.
  std::exchange(dialog_, {}).get()->Destroy();
  EXPECT_EQ(deletions, 2);
}

// GTK lays the items out by itself, so the calls about their places are added here.
std::map<void*, KVXRect> gBounds;

// Keeps the places of items in gBounds, under the item's address. The item calls and the visual
// calls share the map, so a place set through one is seen through the other. Parents and children
// still come from the host's own tree of items.
void ProvideBounds() {
  Provide(host::item::Bounds, [](KVXItemRef item, KVXRect* rect) { *rect = gBounds[item]; });
  Provide(host::item::SetBounds,
          [](KVXItemRef item, const KVXRect* rect) { gBounds[item] = *rect; });
  Provide(host::visual::Rect, [](UITVisualObject item, uint32_t, MWUITRect* rect) {
    *rect = gBounds[item];
    return 0;
  });
  Provide(host::visual::SetRect, [](UITVisualObject item, uint32_t, const MWUITRect* rect) {
    gBounds[item] = *rect;
    return 0;
  });
  Provide(host::node::Parent,
          [](UITItem item) { return AsToolkitItem(AsDialogItem(item)->parent); });
  Provide(host::node::CountChildren,
          [](UITItem item) { return static_cast<int32_t>(AsDialogItem(item)->children.size()); });
  Provide(host::node::ChildAt, [](UITItem item, int32_t index) {
    return AsToolkitItem(AsDialogItem(item)->children.at(static_cast<size_t>(index)).get());
  });
  // Ten units for each character make the heights easy to foresee: "tall!" is 50 high, "s" 10 and
  // an empty text 0.
  Provide(host::node::HeightOfText, [](UITItem, const char16_t* text, int32_t) {
    return 10 * static_cast<int32_t>(std::u16string_view(text).size());
  });
  Provide(host::dialog::Redraws, [](KVXDialogRef) -> HXBool { return true; });
  Provide(host::dialog::SetRedraws, [](KVXDialogRef, HXBool) {});
}

TEST_F(ToolkitTest, ItemsBelowAResizedTextFollowIt) {
  Build("  label 5\n  label 6\n  row\n    label 7\n    label 8\n  label 9");
  ProvideBounds();
  const std::map<int32_t, int32_t> tops = {{5, 0}, {6, 30}, {7, 60}, {8, 60}, {9, 32767}};
  const auto topsAfter = [&](const char* text, bool allowShrink) {
    // Each call puts all items back to their first places, 20 high, so that one case does not
    // build on the one before.
    for (const auto& [id, top] : tops) gBounds[dialog_.GetItem(id).get()] = {0, top, 100, top + 20};
    // Item 8 stands beside item 7 in the row. It is left out of the move, so it stays at 60 in
    // every case while 7 moves.
    const int32_t ignored[] = {8};
    SetTextAndResize(dialog_.GetItem(6), CHXText::FromUtf8(text).get(), ignored, allowShrink,
                     false);
    EXPECT_EQ(GetHXText(dialog_.GetItem(6)).utf8(), text);
    std::vector<int32_t> after;
    for (const auto& entry : tops)
      after.push_back(dialog_.GetItem(entry.first).GetBoundsRect().top);
    return after;
  };
  // The text grows from 20 to 50, so item 7 moves down by 30, from 60 to 90. Item 5 lies above and
  // stays, and item 9 at 32767 is expected to stay too.
  EXPECT_THAT(topsAfter("tall!", false), ElementsAre(0, 30, 90, 60, 32767));
  // "s" needs only 10, but without leave to shrink nothing moves. With it, in the next case, item
  // 7 goes up by 10 to 50.
  EXPECT_THAT(topsAfter("s", false), ElementsAre(0, 30, 60, 60, 32767));
  EXPECT_THAT(topsAfter("s", true), ElementsAre(0, 30, 50, 60, 32767));
  // An empty text gives up the gap below it as well as its height, so item 7 moves up to 30, the
  // top of item 6 itself.
  EXPECT_THAT(topsAfter("", true), ElementsAre(0, 30, 30, 60, 32767));
}

// The host draws nothing off the screen, so these calls are added here, and each is written down.
std::string gDrawing;
KVXRect gScreenBounds;
// A reference to an image is the address of its size in here. A list keeps its elements in place
// as it grows, where a vector could move them and break earlier references.
std::list<std::pair<int32_t, int32_t>> gImageSizes;

void Drew(const std::string& what) { gDrawing += (gDrawing.empty() ? "" : ", ") + what; }

const std::pair<int32_t, int32_t>& SizeOf(KVXImageRef image) {
  return *reinterpret_cast<const std::pair<int32_t, int32_t>*>(image);
}

// Lets the toolkit draw without a real image: each call writes a word to gDrawing, and the order
// of the words is what the test compares. The drawer of an image is the image's own address, which
// tells it from the screen.
void ProvideImages() {
  Provide(host::image::Create, [](int32_t width, int32_t height, int32_t) {
    Drew("make " + std::to_string(width) + "x" + std::to_string(height));
    return reinterpret_cast<KVXImageRef>(&gImageSizes.emplace_back(width, height));
  });
  // The size stays in gImageSizes, since only the call itself is of interest.
  Provide(host::image::Destroy, [](KVXImageRef) { Drew("drop"); });
  Provide(host::image::Width, [](KVXImageRef image) { return SizeOf(image).first; });
  Provide(host::image::Height, [](KVXImageRef image) { return SizeOf(image).second; });
  Provide(host::image::BeginDrawing,
          [](KVXImageRef image) { return reinterpret_cast<KVXDrawerRef>(image); });
  Provide(host::image::EndDrawing, [](KVXImageRef) { Drew("end"); });
  Provide(host::drawer::Bounds, [](KVXDrawerRef, KVXRect* rect) { *rect = gScreenBounds; });
  Provide(host::drawer::Clear, [](KVXDrawerRef, const KVXRect*) { Drew("clear"); });
  Provide(host::drawer::DrawImage, [](KVXDrawerRef, KVXImageRef image, const KVXPoint*) {
    Drew("show " + std::to_string(SizeOf(image).first));
  });
}

TEST_F(ToolkitTest, AnImageItemMakesItsImageAgainOnlyForANewSize) {
  // The address serves only as a handle to compare with. The bounds are read from gScreenBounds
  // whichever drawer is asked.
  static const IKVXDrawer screen(reinterpret_cast<KVXDrawerRef>(&gScreenBounds));
  struct Drawn : BaseKVXImageItem {
    Drawn() : BaseKVXImageItem({}, nullptr, 0) {}
    void Draw(IKVXDrawer drawer) override {
      Drew(drawer.get() == screen.get() ? "draw" : "draw off");
    }
  };
  ProvideImages();
  {
    Drawn item;
    const auto drawnAt = [&](int32_t width) {
      gDrawing.clear();
      // From 10 to 10 + width across and from 10 to 30 down, so a width of 100 asks for an image
      // of 100x20.
      gScreenBounds = {10, 10, 10 + width, 30};
      item.BaseDraw(screen);
      return gDrawing;
    };
    EXPECT_EQ(drawnAt(100), "make 100x20, clear, draw off, end, show 100");
    // The size is unchanged, so the image is kept, but it is still cleared and drawn anew.
    EXPECT_EQ(drawnAt(100), "clear, draw off, end, show 100");
    // The old image must be dropped before the new one is made.
    EXPECT_EQ(drawnAt(50), "drop, make 50x20, clear, draw off, end, show 50");
    gDrawing.clear();
  }
  // The item has left its block by now, and its destructor must have dropped the last image
  // exactly once.
  EXPECT_EQ(gDrawing, "drop");
}

TEST(WindowStylesTest, EachStyleHasItsLayerAndFlags) {
  // The position in the table is the number of the style, so the order must not change.
  const uint32_t flags[] = {0x8A000000, 0x08000000, 0x5A000000, 0x5A000000, 0xDA000000, 0xDA000000,
                            0x08000000, 0x1A000000, 0x08000000, 0x08000000, 0x8A000000, 0x08000000};
  for (int32_t style = 0; style < std::ssize(flags); ++style) {
    EXPECT_EQ(WindowFlagsOfStyle(KVXDialogStyle{style}), flags[style]);
    // Each bit of 0xBC stands for a style. Bits 2, 3, 4, 5 and 7 are set, so those styles are in
    // layer 2 and the rest in layer 3; from 8 on the shift leaves 0.
    EXPECT_EQ(LayerOfStyle(KVXDialogStyle{style}), (0xBC >> style & 1) != 0 ? 2 : 3);
  }
}

class LegacyIndexFolderTest : public harness::HostTest {};

TEST_F(LegacyIndexFolderTest, OnlyTheKnownSubfoldersAreEmptied) {
  const CHXPathName folder(PathOf("old").c_str(), false);
  WriteFile("old/parts/1", "");
  WriteFile("kept/notes", "");
  // "work" is a link to a folder elsewhere. The call must neither follow it nor remove it, so it
  // answers false with the link still there, though "parts" is gone and "notes" is untouched.
  std::filesystem::create_directory_symlink(PathOf("kept"), PathOf("old/work"));
  EXPECT_FALSE(DestroyIndexFolder(folder));
  EXPECT_THAT(harness::ListTree(PathOf("old")), ElementsAre("work"));
  EXPECT_THAT(harness::ListTree(PathOf("kept")), ElementsAre("notes"));

  // With the link out of the way the call succeeds, and a second call on the same path must answer
  // false.
  std::filesystem::remove(PathOf("old/work"));
  EXPECT_TRUE(DestroyIndexFolder(folder));
  EXPECT_FALSE(DestroyIndexFolder(folder));
}

}  // namespace
}  // namespace quelvix
