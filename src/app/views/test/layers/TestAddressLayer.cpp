#include "app/views/public/AreaSelectNode.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

/// The area picker at the bottom of the screen; the picker's close hides the page.
class TestAddressLayer : public TestLayerBase, public AreaSelectDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void closeOnClicked() override { hide(); }

 private:
  void initLayout() override {
    // Its layout keeps it at the bottom centre.
    getRootNode()->add<AreaSelectNode>(*this)->setName("areaSelect");
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAddressLayer(const TestEntry& entry) {
  return create<TestAddressLayer>(entry);
}

}  // namespace sg
