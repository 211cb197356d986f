#include "app/network/publish/PublishBase.h"

#include <nlohmann/json.hpp>

namespace sg {

PublishBase::PublishBase(Callback callback, std::string_view name)
    : name_(name), callback_(std::move(callback)) {
  regMsg(Event<JsonView>{name_}, [this](JsonView msg) { handleResponse(msg); });
}

PublishBase::~PublishBase() = default;

void PublishBase::handleResponse(JsonView msg) {
  Json model = responseData2Model(msg["data"]);
  // Without a callback nobody would read the model, so the push is dropped whole.
  if (!callback_) return;
  responseModel_ = std::make_unique<const Json>(std::move(model));
  callback_(*this);
}

Json PublishBase::responseData2Model(JsonView data) const {
  return data.copy();
}

}  // namespace sg
