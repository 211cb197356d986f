#include <gtest/gtest.h>

#include "app/views/alert/mail/MailText.h"

namespace sg {
namespace {

TEST(MailText, AListCutsOnlyWhatTheMarkupShowsAndKeepsItsTagsWhole) {
  struct Case {
    std::string_view markup;
    int units;
    std::string_view shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"神枪手，<div fontcolor=#dd2f36>拖到一起</div>就能合成", 10,
            "<div>神枪手，<div fontcolor=#dd2f36>拖...</div></div>"},
           {"ab<div fontcolor=#ff0000>cdef</div>gh", 4, "<div>ab<div fontcolor=#ff0000>cd...</div></div>"},
           {"短信", 10, "<div>短信</div>"},
           {"", 10, ""},
           {"神枪", 3, "<div>神...</div>"},
           // Exactly the limit: all of it, and no dots.
           {"一二三四五六七八九十一二三四五", 30, "<div>一二三四五六七八九十一二三四五</div>"},
           {"一二三四五六七八九十一二三四五<div fontcolor=#ff0000></div>", 30,
            "<div>一二三四五六七八九十一二三四五<div fontcolor=#ff0000></div></div>"},
           // A line break counts, and goes; one inside a tag parts its attributes and stays.
           {"一行\n两行", 9, "<div>一行两行</div>"},
           {"一行\n两行", 8, "<div>一行两...</div>"},
           {"<div\nfontcolor=#ff0000>红\r\n色</div>", 10, "<div\nfontcolor=#ff0000>红色</div>"},
           // The cut meets a tag: the tag goes with what follows it.
           {"abcd<div fontcolor=#ff0000>ef</div>", 4, "<div>abcd...</div>"},
           {"<div fontcolor=#ff0000>abcd</div><div fontcolor=#00ff00>ef</div>", 4,
            "<div fontcolor=#ff0000>abcd...</div>"},
           // A long tag costs nothing, and nothing fits: the dots take the style of what was cut.
           {"<div fontcolor=#00ff00 outline=3,#000000 glow=#ffffff shadow=2,-2,0,#000000>绿色的字</div>", 6,
            "<div fontcolor=#00ff00 outline=3,#000000 glow=#ffffff shadow=2,-2,0,#000000>绿色的...</div>"},
           {"<div1 fontcolor=#ff0000 bold=true>红色</div1>", 1,
            "<div1 fontcolor=#ff0000 bold=true>...</div1>"},
           // What the label would drop, between two tags outside any, does not count.
           {"<div fontcolor=#ff0000>红</div>不显示<div>ab</div>", 3,
            "<div fontcolor=#ff0000>红</div>不显示<div>a...</div>"},
           // An escaped character, a picture and a four-byte character each stay whole.
           {"a&lt;b&amp;c", 3, "<div>a&lt;b...</div>"},
           {"<img src='#public_gold_2.png' scale=0.5 />金币翻倍", 4,
            "<div><img src='#public_gold_2.png' scale=0.5 />金...</div>"},
           {"金<img src='#public_gold_2.png' />", 3, "<div>金...</div>"},
           {"<img src='#public_gold_2.png' /><div>金</div>", 1, "<div>...</div>"},
           {"ab😀cd", 3, "<div>ab...</div>"},
           {"ab😀cd", 4, "<div>ab😀...</div>"},
           // An emoji of several characters is one piece, of the units of its characters.
           {"一二三四五六七八九🇨🇳", 20, "<div>一二三四五六七八九...</div>"},
           {"一二三四五六七八九🇨🇳", 22, "<div>一二三四五六七八九🇨🇳</div>"},
           {"12345678 1️⃣", 10, "<div>12345678 ...</div>"},
           {"<div fontcolor=#ff0000>👍🏽</div>", 3, "<div fontcolor=#ff0000>...</div>"},
       }) {
    EXPECT_EQ(abridgeMarkup(c.markup, c.units), c.shown) << c.markup << " in " << c.units;
  }
}

TEST(MailText, ATitleIsCutBeforeAnEmojiThatWouldNotFitWhole) {
  EXPECT_EQ(abridgeText("😀一二三四五六七八🇨🇳", 20), "😀一二三四五六七八...");
  EXPECT_EQ(abridgeText("1234567891️⃣", 10), "123456789...");
  EXPECT_EQ(abridgeText("一二三四五六七八九👍🏽", 22), "一二三四五六七八九👍🏽");
}

}  // namespace
}  // namespace sg
