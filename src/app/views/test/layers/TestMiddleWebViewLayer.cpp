#include <memory>
#include <string>

#include "app/utils/Log.h"
#include "app/views/test/TestPages.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/NativeViews.h"

namespace sg {
namespace {

constexpr const char* kTestUrl = "http://127.0.0.1/";
constexpr float kInputInset = 320;
constexpr float kButtonFont = 32;
constexpr float kViewShare = 0.8F;
constexpr float kViewDrop = 40;

/// Opens the address of its field in native web views, one over the other; the last one is the one that the
/// other buttons act on.
class TestMiddleWebViewLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const float top = screen.height - 120;
    auto input = newInput("网址", screen.width - kInputInset, kTestUrl);
    input->setName("inputUrl");
    input->setPosition(10, top);
    url_ = input->input;
    const float right = 10 + input->getContentSize().width;
    getRootNode()->addChild(input);

    auto* create = placeButton("btnNewWeb", "新建", kButtonFont, {}, [this] { newWebView(); });
    create->setAnchorPoint({0, 0.5F});
    create->setPosition(right + 20, top);
    placeButton("btnRefreshWeb", "刷新Web", kButtonFont, {screen.width / 4, top - 80}, [this] {
      if (webView_) webView_->loadURL(url_->getText());
    });
    placeButton("btnRemoveWeb", "移除Web", kButtonFont, {screen.width * 3 / 4, top - 80}, [this] {
      if (!webView_) return;
      webView_->removeFromParent();
      webView_ = nullptr;
    });
  }

  void newWebView() {
    // Only phones have one.
    const std::shared_ptr<WebView> view = sg::newWebView();
    if (!view) return;
    const Size screen = screenSize();
    view->setContentSize({screen.width * kViewShare, screen.height * kViewShare});
    view->setScalesPageToFit(true);
    view->setOnShouldStartLoading([](const std::string& url) {
      print_app("web view starts {}", url);
      return true;
    });
    view->setOnDidFinishLoading([](const std::string& url) { print_app("web view finished {}", url); });
    view->setOnDidFailLoading([](const std::string& url) { print_app("web view failed {}", url); });
    webView_ = place(view, {screen.width / 2, screen.height / 2 - kViewDrop});
    webView_->loadURL(url_->getText());
  }

  EditBox* url_ = nullptr;
  /// The earlier ones stay on the page, which takes them all away with it.
  WebView* webView_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestMiddleWebViewLayer(const TestEntry& entry) {
  return create<TestMiddleWebViewLayer>(entry);
}

}  // namespace sg
