/*
 * Builds the catalogue as a plain value: four albums of three exhibits, in the order in which they
 * are published. Calls such as vase() make the exhibits anew each time, while paintCover holds
 * just a function, so no cover is painted here.
 */
#include "demo/content/exhibits/Exhibits.h"

namespace orbicard::demo {

std::vector<Album> albums()
{
    // Fields have to keep the order in which Album declares them, and one left out takes its
    // default: `recommended` stays true for all but the last album. Neighbouring string literals
    // join with nothing between them, so the breaks inside an intro do not show in its text.
    return {
        {.num = "WB7Q2K9D4XA1",
         .slug = "treasures",
         .name = "国之瑰宝",
         .category = "文博",
         .slogan = "把博物馆捧在手心",
         .intro = "土与火烧成了瓷，铜与锡熔成了鼎，顽石经过千万次琢磨才成为玉。本图录从三千年的器物"
                  "史中选出"
                  "青花瓷、青铜器与玉器各一件。扫一扫卡片，文物便走出展柜，立在你的桌面上：可以转动"
                  "，可以放大，"
                  "还可以听它用中文或英文讲述自己的来历。",
         .views = 12860,
         .favourites = 2317,
         .paintCover = treasuresCover,
         .exhibits = {vase(), ding(), jadeDisc()}},
        {.num = "WB3M8T5R6HC2",
         .slug = "paintings",
         .name = "丹青风雅",
         .category = "文博",
         .slogan = "山水、花木与灯火",
         .intro =
             "丹是朱砂，青是石青，古人用这两种颜色称呼绘画。随一卷青绿山水远游，在一枝寒梅前小立，"
             "再到上元夜的灯火里走一回。三张卡片，三种中国人看待天地与时节的方式，都值得放大了细细"
             "地看。",
         .views = 9472,
         .favourites = 1685,
         .paintCover = paintingsCover,
         .exhibits = {landscape(), plumBlossom(), lantern()}},
        {.num = "KP5N1W7E3ZB3",
         .slug = "sky",
         .name = "星空漫游",
         .category = "科普",
         .slogan = "从书桌出发，去看太阳系",
         .intro = "月亮为什么有圆有缺？土星的光环是什么做的？八颗行星谁跑得最快？把卡片放在桌上，"
                  "让行星在眼前转动起来，跟随探测器飞过光环，再用几秒钟看完月亮的一个月。适合全家一"
                  "起探索。",
         .views = 15238,
         .favourites = 3054,
         .paintCover = skyCover,
         .exhibits = {saturn(), planets(), moonPhases()}},
        {.num = "KP9F4Y2L8VD4",
         .slug = "creatures",
         .name = "万物有灵",
         .category = "科普",
         .slogan = "会游、会飞、会发光",
         .intro =
             "荷塘里的锦鲤，花丛间的凤蝶，深海中的水母，各有一套在世界上行走的本领。扫一扫卡片，"
             "它们就在纸上游动、飞舞、闪光。凑近些，看看鱼儿怎样摆尾，蝴蝶怎样振翅，水母又怎样推开"
             "海水。",
         .recommended = false,
         .views = 7841,
         .favourites = 1290,
         .paintCover = creaturesCover,
         .exhibits = {koi(), butterfly(), jellyfish()}},
    };
}

} // namespace orbicard::demo
