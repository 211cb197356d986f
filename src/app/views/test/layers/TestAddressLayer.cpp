#include "app/views/public/AreaSelectNode.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

/// The area picker at the bottom of the screen. Choosing a place toasts it; the picker's close hides the
/// page.
class TestAddressLayer : public TestLayerBase, public AreaSelectDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void closeOnClicked() override { hide(); }

  void areaDidSelect(const std::string& province, const std::string& city) override {
    toast("已选择：" + (city.empty() ? province : province + " " + city));
  }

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
