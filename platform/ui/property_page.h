#pragma once
// A page of a property sheet, from a template. It is created the first time
// it shows; Enter and Escape act on the sheet (OK, Cancel).

#include "platform/ui/template_window.h"

namespace ui {

class PropertySheet;

class PropertyPage : public TemplateWindow {
 public:
  PropertyPage(WindowSystem& system, int template_id);
  ~PropertyPage() override;

  std::string_view KindName() const override { return "page"; }
  // The sheet the page belongs to; nullptr before AddPage.
  PropertySheet* sheet() const { return sheet_; }

  bool HandleDialogKey(Key key) override;
  // The page, then its sheet, then the application.
  bool RouteCommand(Event& event) override;

 protected:
  // Once, when the page is first shown. True: the focus goes to the first control.
  virtual bool OnInitDialog() { return true; }
  // Each time the page becomes the shown one.
  virtual void OnSetActive() {}
  // Before another page shows, or OK ends the sheet: false keeps this page.
  virtual bool OnKillActive() { return true; }
  // The sheet ends with OK or Cancel: every page created meanwhile hears it.
  virtual void OnOK() {}
  virtual void OnCancel() {}
  // The sheet's close box while this page shows. Default: the sheet's Cancel.
  void OnClose() override;

 private:
  friend class PropertySheet;
  PropertySheet* sheet_ = nullptr;
};

}  // namespace ui
