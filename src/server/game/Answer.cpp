/*
 * Builds replies and refusals, whose data are shared between copies of an answer and never changed
 * in place.
 */
#include "server/game/Answer.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace sg::server {

Answer::Answer(Json data) : data_(std::make_shared<const Json>(std::move(data))) {}

Json Answer::data() const {
  // Data of any other kind, such as a list, also become `{}`, so `toBody` can add its field.
  return data_ && data_->is_object() ? *data_ : Json::object();
}

Json Answer::toBody(std::string_view name, int64_t now) const {
  Json data = this->data();
  data["svr_tp"] = now;
  return {{"E", code_}, {"F", name}, {"D", std::move(data)}};
}

Answer refuse(int code) {
  Answer answer;
  answer.code_ = code;
  return answer;
}

Answer refuse(int code, Json data) {
  Answer answer = refuse(code);
  answer.data_ = std::make_shared<const Json>(std::move(data));
  return answer;
}

}  // namespace sg::server
