#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class NetImage;

/// The badge of a player's title, fetched by its number.
class TitleIconNode : public NodeBase {
 public:
  explicit TitleIconNode(int id = 101);

  void setTitle(int id);
  int getId() const { return id_; }
  NetImage* getIcon() const { return icon_; }

 private:
  int id_;
  NetImage* icon_;
};

}  // namespace sg
