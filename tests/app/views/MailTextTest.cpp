#include <gtest/gtest.h>

#include "app/views/alert/mail/MailText.h"

namespace sg {
namespace {

TEST(MailText, AListCutsOnlyTheVisibleTextAndBetweenWholeCharacters) {
  struct Case {
    std::string_view markup;
    int units;
    std::string_view shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"神枪手，<div fontcolor=#dd2f36>拖到一起</div>就能合成", 10,
            "<div>神枪手，</div><div fontcolor=#dd2f36>拖...</div>"},
           {"ab<div fontcolor=#ff0000>cdef</div>gh", 4, "<div>ab</div><div fontcolor=#ff0000>cd...</div>"},
           {"短信", 10, "<div>短信</div>"},
           {"一行\n两行", 10, "<div>一行两行</div>"},
           {"神枪", 3, "<div>神...</div>"},
       }) {
    EXPECT_EQ(abridgeMarkup(c.markup, c.units), c.shown) << c.markup;
  }
}

}  // namespace
}  // namespace sg
