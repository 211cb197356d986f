#include "app/views/test/TestPages.h"

#include <string_view>

#include "app/views/test/TestHomeLayer.h"

namespace sg {
namespace {

struct PageMaker {
  std::string_view viewName;
  std::shared_ptr<TestLayerBase> (*make)(const TestEntry& entry);
};

std::shared_ptr<TestLayerBase> createTestHomeLayer(const TestEntry& entry) {
  return create<TestHomeLayer>(entry);
}

constexpr PageMaker kPageMakers[] = {
    {kTestHomeView, createTestHomeLayer},
    {"app.views.test.layers.TestChangeServerLayer", createTestChangeServerLayer},
    {"app.views.test.layers.TestChangeTimeLayer", createTestChangeTimeLayer},
    {"app.views.test.layers.TestAddItemsLayer", createTestAddItemsLayer},
    {"app.views.test.layers.TestConnectLayer", createTestConnectLayer},
    {"app.views.test.layers.TestParamsLayer", createTestParamsLayer},
    {"app.views.test.layers.TestDeleteFileLayer", createTestDeleteFileLayer},
    {"app.views.test.layers.TestDataLayer", createTestDataLayer},
    {"app.views.test.layers.TestVfxLayer", createTestVfxLayer},
    {"app.views.test.layers.TestSpineLayer", createTestSpineLayer},
    {"app.views.test.layers.TestNormalValueLayer", createTestNormalValueLayer},
    {"app.views.test.layers.TestCommonUserDefaultLayer", createTestCommonUserDefaultLayer},
    {"app.views.test.layers.TestNormalTodayValueLayer", createTestNormalTodayValueLayer},
    {"app.views.test.layers.TestOnlineParamsLayer", createTestOnlineParamsLayer},
    {"app.views.test.layers.TestAuthorizeDataValueLayer", createTestAuthorizeDataValueLayer},
    {"app.views.test.layers.TestLaunchDataValueLayer", createTestLaunchDataValueLayer},
    {"app.views.test.layers.TestQuanzhongLayer", createTestQuanzhongLayer},
    {"app.views.test.layers.TestToastLayer", createTestToastLayer},
    {"app.views.test.layers.TestTTFShowLayer", createTestTTFShowLayer},
    {"app.views.test.layers.public.TestButtonLayer", createTestButtonLayer},
    {"app.views.test.layers.public.TestGridLayer", createTestGridLayer},
    {"app.views.test.layers.public.TestKitViewsLayer", createTestKitViewsLayer},
    {"app.views.test.layers.public.TestBezierLayer", createTestBezierLayer},
    {"app.views.test.layers.public.TestNetImageLayer", createTestNetImageLayer},
    {"app.views.test.layers.public.TestPublicNodesLayer", createTestPublicNodesLayer},
    {"app.views.test.layers.public.TestAlertLayer", createTestAlertLayer},
    {"app.views.test.layers.public.TestGoldDropAnimateNode", createTestGoldDropLayer},
    {"app.views.test.layers.public.TestAdFrameLayer", createTestAdFrameLayer},
    {"app.views.test.layers.public.TestAddressLayer", createTestAddressLayer},
    {"app.views.test.layers.TestPasteboardLayer", createTestPasteboardLayer},
    {"app.views.test.layers.TestPushLayer", createTestPushLayer},
    {"app.views.test.layers.TestFontLayer", createTestFontLayer},
    {"app.views.test.layers.TestMiddleDeviceLayer", createTestMiddleDeviceLayer},
    {"app.views.test.layers.TestLoginLayer", createTestLoginLayer},
    {"app.views.test.layers.TestProtocalHttpLayer", createTestProtocalHttpLayer},
    {"app.views.test.layers.TestProtocalSocketLayer", createTestProtocalSocketLayer},
    {"app.views.test.layers.TestSocketRequestTimeLayer", createTestSocketRequestTimeLayer},
    {"app.views.test.layers.TestMiddleWebViewLayer", createTestMiddleWebViewLayer},
    {"app.views.test.layers.TestFightLayer", createTestFightLayer},
    {"app.views.test.layers.TestPlunderLayer", createTestPlunderLayer},
    {"app.views.test.layers.TestChangeSpeedLayer", createTestChangeSpeedLayer},
    {"app.views.test.layers.TestAccelerometerLayer", createTestAccelerometerLayer},
    {"app.views.test.layers.TestAdIdLayer", createTestAdIdLayer},
    {"app.views.test.layers.TestAdLayer", createTestAdLayer},
    {"app.views.test.layers.TestMiddlePayLayer", createTestMiddlePayLayer},
    {"app.views.test.layers.TestMiddleShareLayer", createTestMiddleShareLayer},
    {"app.views.test.layers.TestMiddleStLayer", createTestMiddleStLayer},
    {"app.views.test.layers.TestMiddleAdLayer", createTestMiddleAdLayer},
    {"app.views.test.layers.TestGdtAdLayer", createTestGdtAdLayer},
    {"app.views.test.layers.TestOppoAdLayer", createTestOppoAdLayer},
    {"app.views.test.layers.TestVivoAdLayer", createTestVivoAdLayer},
    {"app.views.test.layers.TestNormalAdLayer", createTestNormalAdLayer},
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestPage(const TestEntry& entry) {
  for (const PageMaker& maker : kPageMakers) {
    if (maker.viewName == entry.viewName) return maker.make(entry);
  }
  return nullptr;
}

}  // namespace sg
