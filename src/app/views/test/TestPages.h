#pragma once

#include <memory>

#include "app/views/test/TestLayerBase.h"

namespace sg {

/// The page that the entry's view names, built with the entry; null for a name that no page has.
std::shared_ptr<TestLayerBase> createTestPage(const TestEntry& entry);

// The pages, each in its own file under layers/.
std::shared_ptr<TestLayerBase> createTestChangeServerLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestChangeTimeLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAddItemsLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestConnectLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestParamsLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestDeleteFileLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestDataLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestVfxLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestSpineLayer(const TestEntry& entry);
// These no menu row opens.
std::shared_ptr<TestLayerBase> createTestNormalValueLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestCommonUserDefaultLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestNormalTodayValueLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestOnlineParamsLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAuthorizeDataValueLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestLaunchDataValueLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestQuanzhongLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestToastLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestTTFShowLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestButtonLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestGridLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestKitViewsLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestBezierLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestNetImageLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestPublicNodesLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAlertLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestGoldDropLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAdFrameLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAddressLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestPasteboardLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestPushLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestFontLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddleDeviceLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestLoginLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestProtocalHttpLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestProtocalSocketLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestSocketRequestTimeLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddleWebViewLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestFightLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestPlunderLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestChangeSpeedLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAccelerometerLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAdIdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestAdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddlePayLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddleShareLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddleStLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestMiddleAdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestGdtAdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestOppoAdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestVivoAdLayer(const TestEntry& entry);
std::shared_ptr<TestLayerBase> createTestNormalAdLayer(const TestEntry& entry);

}  // namespace sg
