#include "app/configs/SensitiveWordConfig.h"

namespace sg {

// Kept in the order in which the words were added; an empty entry is harmless.
const std::string_view kSensitiveWordConfig =
    "法轮功,法輪功,法伦功,轮子功,大法弟子,六四事件,天安门事件,藏独,疆独,台独,港独,"
    "共匪,反共,推翻政府,颠覆国家,政治犯,"
    "毒品,冰毒,海洛因,大麻,摇头丸,K粉,贩毒,吸毒,"
    "赌博,赌场,六合彩,时时彩,百家乐,网络赌博,"
    "色情,黄色网站,成人网站,裸聊,援交,卖淫,嫖娼,一夜情,av女优,AV女优,"
    "枪支,手枪出售,仿真枪,炸药,雷管,自制炸弹,恐怖分子,恐怖袭击,"
    "办证,代开发票,假币,洗钱,传销,套现,刷单,"
    "傻逼,傻B,煞笔,沙比,sb,SB,操你,草你妈,日你,你妈的,他妈的,王八蛋,狗日的,贱人,婊子,尼玛,"
    "去死,自杀,杀人,强奸,"
    "客服,官方,管理员,系统消息,GM,admin,"
    "微信号,加微信,QQ号,加群,";

}  // namespace sg
