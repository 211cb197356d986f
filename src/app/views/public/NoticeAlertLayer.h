#pragma once

#include "app/models/notice/NoticeData.h"
#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// The operator's notice: texts and pictures that scroll, and perhaps a button that leads somewhere.
class NoticeAlertLayer : public AlertLayerBase {
 public:
  explicit NoticeAlertLayer(NoticeData notice);

 private:
  void initLayout() override;
  void addGotoButton();
  void gotoOnClicked();

  NoticeData notice_;
};

}  // namespace sg
