#pragma once

#include <map>
#include <optional>

#include "host/api/ui/toolkit.h"
#include "host/ui/items/item.h"

struct UITEventRec {
  UITEventKind kind;
  uint32_t row = 0;
  uint32_t column = 0;
  void* target = nullptr;
  void* userData = nullptr;
};

// A list with columns of texts or images, of which one row can be selected. The space bar presses
// the selected row's first cell.
struct UITTableRec : KVXItemRec {
  struct ColumnShape {
    UITAlignment alignment;
    int width;
    int maxWidth;
    int minWidth;
    UITCellKind cells;
  };

  explicit UITTableRec(GtkWidget* view = gtk_tree_view_new());
  ~UITTableRec() override;

  const char* Type() const override { return "KVX Multi Column List View Type"; }

  // Those that answer a bool answer false for a row, a column or an image that is not there.
  bool AddColumn(uint32_t column, const std::string& title, const ColumnShape& shape);
  uint32_t AddRow();
  bool RemoveRow(uint32_t row);
  bool SetCellText(uint32_t column, uint32_t row, const std::string& text);
  bool SetCellImage(uint32_t column, uint32_t row, uint32_t state);
  bool SelectRow(uint32_t row);
  std::optional<uint32_t> SelectedRow() const;

  struct Handler {
    UITEventHandler procedure;
    void* data;
  };
  std::map<UITEventKind, Handler> handlers;
  std::map<uint32_t, GdkPixbuf*> images;

 private:
  struct Column {
    uint32_t id;
    GtkTreeViewColumn* view;
    UITCellKind cells;
  };

  GtkTreeView* View() const { return GTK_TREE_VIEW(control); }
  GtkTreeModel* Model() const { return GTK_TREE_MODEL(store_.get()); }
  uint32_t IdOf(GtkTreeIter& row) const;
  std::optional<GtkTreeIter> FindRow(uint32_t row) const;
  std::optional<size_t> FindColumn(uint32_t column, UITCellKind cells) const;
  void Widen(const Column& column, const std::string& text) const;

  void ConnectSignals();
  void PointerPressed(const GdkEventButton& press);
  void PostEvent(UITEventRec event);

  plenavo::GlibObject<GtkListStore> store_;
  std::vector<Column> columns_;
  uint32_t lastRow_ = 0;
};
