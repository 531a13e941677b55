#include "util/Public.h"

#include <algorithm>

namespace orbicard::Brisma::inline Utility {

namespace {

struct Syllable {
    std::string_view name;
    int firstCode;
};

// clang-format off
constexpr Syllable syllables[] = {
    {"A", 0xB0A1}, {"Ai", 0xB0A3}, {"An", 0xB0B0}, {"Ang", 0xB0B9}, {"Ao", 0xB0BC},
    {"Ba", 0xB0C5}, {"Bai", 0xB0D7}, {"Ban", 0xB0DF}, {"Bang", 0xB0EE}, {"Bao", 0xB0FA},
    {"Bei", 0xB1AD}, {"Ben", 0xB1BC}, {"Beng", 0xB1C0}, {"Bi", 0xB1C6}, {"Bian", 0xB1DE},
    {"Biao", 0xB1EA}, {"Bie", 0xB1EE}, {"Bin", 0xB1F2}, {"Bing", 0xB1F8}, {"Bo", 0xB2A3},
    {"Bu", 0xB2B8},
    {"Ca", 0xB2C1}, {"Cai", 0xB2C2}, {"Can", 0xB2CD}, {"Cang", 0xB2D4}, {"Cao", 0xB2D9},
    {"Ce", 0xB2DE}, {"Ceng", 0xB2E3}, {"Cha", 0xB2E5}, {"Chai", 0xB2F0}, {"Chan", 0xB2F3},
    {"Chang", 0xB2FD}, {"Chao", 0xB3AC}, {"Che", 0xB3B5}, {"Chen", 0xB3BB}, {"Cheng", 0xB3C5},
    {"Chi", 0xB3D4}, {"Chong", 0xB3E4}, {"Chou", 0xB3E9}, {"Chu", 0xB3F5}, {"Chuai", 0xB4A7},
    {"Chuan", 0xB4A8}, {"Chuang", 0xB4AF}, {"Chui", 0xB4B5}, {"Chun", 0xB4BA}, {"Chuo", 0xB4C1},
    {"Ci", 0xB4C3}, {"Cong", 0xB4CF}, {"Cou", 0xB4D5}, {"Cu", 0xB4D6}, {"Cuan", 0xB4DA},
    {"Cui", 0xB4DD}, {"Cun", 0xB4E5}, {"Cuo", 0xB4E8},
    {"Da", 0xB4EE}, {"Dai", 0xB4F4}, {"Dan", 0xB5A2}, {"Dang", 0xB5B1}, {"Dao", 0xB5B6},
    {"De", 0xB5C2}, {"Deng", 0xB5C5}, {"Di", 0xB5CC}, {"Dian", 0xB5DF}, {"Diao", 0xB5EF},
    {"Die", 0xB5F8}, {"Ding", 0xB6A1}, {"Diu", 0xB6AA}, {"Dong", 0xB6AB}, {"Dou", 0xB6B5},
    {"Du", 0xB6BC}, {"Duan", 0xB6CB}, {"Dui", 0xB6D1}, {"Dun", 0xB6D5}, {"Duo", 0xB6DE},
    {"E", 0xB6EA}, {"En", 0xB6F7}, {"Er", 0xB6F8},
    {"Fa", 0xB7A2}, {"Fan", 0xB7AA}, {"Fang", 0xB7BB}, {"Fei", 0xB7C6}, {"Fen", 0xB7D2},
    {"Feng", 0xB7E1}, {"Fo", 0xB7F0}, {"Fou", 0xB7F1}, {"Fu", 0xB7F2},
    {"Ga", 0xB8C1}, {"Gai", 0xB8C3}, {"Gan", 0xB8C9}, {"Gang", 0xB8D4}, {"Gao", 0xB8DD},
    {"Ge", 0xB8E7}, {"Gei", 0xB8F8}, {"Gen", 0xB8F9}, {"Geng", 0xB8FB}, {"Gong", 0xB9A4},
    {"Gou", 0xB9B3}, {"Gu", 0xB9BC}, {"Gua", 0xB9CE}, {"Guai", 0xB9D4}, {"Guan", 0xB9D7},
    {"Guang", 0xB9E2}, {"Gui", 0xB9E5}, {"Gun", 0xB9F5}, {"Guo", 0xB9F8},
    {"Ha", 0xB9FE}, {"Hai", 0xBAA1}, {"Han", 0xBAA8}, {"Hang", 0xBABB}, {"Hao", 0xBABE},
    {"He", 0xBAC7}, {"Hei", 0xBAD9}, {"Hen", 0xBADB}, {"Heng", 0xBADF}, {"Hong", 0xBAE4},
    {"Hou", 0xBAED}, {"Hu", 0xBAF4}, {"Hua", 0xBBA8}, {"Huai", 0xBBB1}, {"Huan", 0xBBB6},
    {"Huang", 0xBBC4}, {"Hui", 0xBBD2}, {"Hun", 0xBBE7}, {"Huo", 0xBBED},
    {"Ji", 0xBBF7}, {"Jia", 0xBCCE}, {"Jian", 0xBCDF}, {"Jiang", 0xBDA9}, {"Jiao", 0xBDB6},
    {"Jie", 0xBDD2}, {"Jin", 0xBDED}, {"Jing", 0xBEA3}, {"Jiong", 0xBEBC}, {"Jiu", 0xBEBE},
    {"Ju", 0xBECF}, {"Juan", 0xBEE8}, {"Jue", 0xBEEF}, {"Jun", 0xBEF9},
    {"Ka", 0xBFA6}, {"Kai", 0xBFAA}, {"Kan", 0xBFAF}, {"Kang", 0xBFB5}, {"Kao", 0xBFBC},
    {"Ke", 0xBFC0}, {"Ken", 0xBFCF}, {"Keng", 0xBFD3}, {"Kong", 0xBFD5}, {"Kou", 0xBFD9},
    {"Ku", 0xBFDD}, {"Kua", 0xBFE4}, {"Kuai", 0xBFE9}, {"Kuan", 0xBFED}, {"Kuang", 0xBFEF},
    {"Kui", 0xBFF7}, {"Kun", 0xC0A4}, {"Kuo", 0xC0A8},
    {"La", 0xC0AC}, {"Lai", 0xC0B3}, {"Lan", 0xC0B6}, {"Lang", 0xC0C5}, {"Lao", 0xC0CC},
    {"Le", 0xC0D5}, {"Lei", 0xC0D7}, {"Leng", 0xC0E2}, {"Li", 0xC0E5}, {"Lia", 0xC1A9},
    {"Lian", 0xC1AA}, {"Liang", 0xC1B8}, {"Liao", 0xC1C3}, {"Lie", 0xC1D0}, {"Lin", 0xC1D5},
    {"Ling", 0xC1E1}, {"Liu", 0xC1EF}, {"Long", 0xC1FA}, {"Lou", 0xC2A5}, {"Lu", 0xC2AB},
    {"Lv", 0xC2BF}, {"Luan", 0xC2CD}, {"Lue", 0xC2D3}, {"Lun", 0xC2D5}, {"Luo", 0xC2DC},
    {"Ma", 0xC2E8}, {"Mai", 0xC2F1}, {"Man", 0xC2F7}, {"Mang", 0xC3A2}, {"Mao", 0xC3A8},
    {"Me", 0xC3B4}, {"Mei", 0xC3B5}, {"Men", 0xC3C5}, {"Meng", 0xC3C8}, {"Mi", 0xC3D0},
    {"Mian", 0xC3DE}, {"Miao", 0xC3E7}, {"Mie", 0xC3EF}, {"Min", 0xC3F1}, {"Ming", 0xC3F7},
    {"Miu", 0xC3FD}, {"Mo", 0xC3FE}, {"Mou", 0xC4B1}, {"Mu", 0xC4B4},
    {"Na", 0xC4C3}, {"Nai", 0xC4CA}, {"Nan", 0xC4CF}, {"Nang", 0xC4D2}, {"Nao", 0xC4D3},
    {"Ne", 0xC4D8}, {"Nei", 0xC4D9}, {"Nen", 0xC4DB}, {"Neng", 0xC4DC}, {"Ni", 0xC4DD},
    {"Nian", 0xC4E8}, {"Niang", 0xC4EF}, {"Niao", 0xC4F1}, {"Nie", 0xC4F3}, {"Nin", 0xC4FA},
    {"Ning", 0xC4FB}, {"Niu", 0xC5A3}, {"Nong", 0xC5A7}, {"Nu", 0xC5AB}, {"Nv", 0xC5AE},
    {"Nuan", 0xC5AF}, {"Nue", 0xC5B0}, {"Nuo", 0xC5B2},
    {"O", 0xC5B6}, {"Ou", 0xC5B7},
    {"Pa", 0xC5BE}, {"Pai", 0xC5C4}, {"Pan", 0xC5CA}, {"Pang", 0xC5D2}, {"Pao", 0xC5D7},
    {"Pei", 0xC5DE}, {"Pen", 0xC5E7}, {"Peng", 0xC5E9}, {"Pi", 0xC5F7}, {"Pian", 0xC6AA},
    {"Piao", 0xC6AE}, {"Pie", 0xC6B2}, {"Pin", 0xC6B4}, {"Ping", 0xC6B9}, {"Po", 0xC6C2},
    {"Pu", 0xC6CB},
    {"Qi", 0xC6DA}, {"Qia", 0xC6FE}, {"Qian", 0xC7A3}, {"Qiang", 0xC7B9}, {"Qiao", 0xC7C1},
    {"Qie", 0xC7D0}, {"Qin", 0xC7D5}, {"Qing", 0xC7E0}, {"Qiong", 0xC7ED}, {"Qiu", 0xC7EF},
    {"Qu", 0xC7F7}, {"Quan", 0xC8A6}, {"Que", 0xC8B1}, {"Qun", 0xC8B9},
    {"Ran", 0xC8BB}, {"Rang", 0xC8BF}, {"Rao", 0xC8C4}, {"Re", 0xC8C7}, {"Ren", 0xC8C9},
    {"Reng", 0xC8D3}, {"Ri", 0xC8D5}, {"Rong", 0xC8D6}, {"Rou", 0xC8E0}, {"Ru", 0xC8E3},
    {"Ruan", 0xC8ED}, {"Rui", 0xC8EF}, {"Run", 0xC8F2}, {"Ruo", 0xC8F4},
    {"Sa", 0xC8F6}, {"Sai", 0xC8F9}, {"San", 0xC8FD}, {"Sang", 0xC9A3}, {"Sao", 0xC9A6},
    {"Se", 0xC9AA}, {"Sen", 0xC9AD}, {"Seng", 0xC9AE}, {"Sha", 0xC9AF}, {"Shai", 0xC9B8},
    {"Shan", 0xC9BA}, {"Shang", 0xC9CA}, {"Shao", 0xC9D2}, {"She", 0xC9DD}, {"Shen", 0xC9E9},
    {"Sheng", 0xC9F9}, {"Shi", 0xCAA6}, {"Shou", 0xCAD5}, {"Shu", 0xCADF}, {"Shua", 0xCBA2},
    {"Shuai", 0xCBA4}, {"Shuan", 0xCBA8}, {"Shuang", 0xCBAA}, {"Shui", 0xCBAD}, {"Shun", 0xCBB1},
    {"Shuo", 0xCBB5}, {"Si", 0xCBB9}, {"Song", 0xCBC9}, {"Sou", 0xCBD1}, {"Su", 0xCBD4},
    {"Suan", 0xCBE1}, {"Sui", 0xCBE4}, {"Sun", 0xCBEF}, {"Suo", 0xCBF2},
    {"Ta", 0xCBFA}, {"Tai", 0xCCA5}, {"Tan", 0xCCAE}, {"Tang", 0xCCC0}, {"Tao", 0xCCCD},
    {"Te", 0xCCD8}, {"Teng", 0xCCD9}, {"Ti", 0xCCDD}, {"Tian", 0xCCEC}, {"Tiao", 0xCCF4},
    {"Tie", 0xCCF9}, {"Ting", 0xCCFC}, {"Tong", 0xCDA8}, {"Tou", 0xCDB5}, {"Tu", 0xCDB9},
    {"Tuan", 0xCDC4}, {"Tui", 0xCDC6}, {"Tun", 0xCDCC}, {"Tuo", 0xCDCF},
    {"Wa", 0xCDDA}, {"Wai", 0xCDE1}, {"Wan", 0xCDE3}, {"Wang", 0xCDF4}, {"Wei", 0xCDFE},
    {"Wen", 0xCEC1}, {"Weng", 0xCECB}, {"Wo", 0xCECE}, {"Wu", 0xCED7},
    {"Xi", 0xCEF4}, {"Xia", 0xCFB9}, {"Xian", 0xCFC6}, {"Xiang", 0xCFE0}, {"Xiao", 0xCFF4},
    {"Xie", 0xD0A8}, {"Xin", 0xD0BD}, {"Xing", 0xD0C7}, {"Xiong", 0xD0D6}, {"Xiu", 0xD0DD},
    {"Xu", 0xD0E6}, {"Xuan", 0xD0F9}, {"Xue", 0xD1A5}, {"Xun", 0xD1AB},
    {"Ya", 0xD1B9}, {"Yan", 0xD1C9}, {"Yang", 0xD1EA}, {"Yao", 0xD1FB}, {"Ye", 0xD2AC},
    {"Yi", 0xD2BB}, {"Yin", 0xD2F0}, {"Ying", 0xD3A2}, {"Yo", 0xD3B4}, {"Yong", 0xD3B5},
    {"You", 0xD3C4}, {"Yu", 0xD3D9}, {"Yuan", 0xD4A7}, {"Yue", 0xD4BB}, {"Yun", 0xD4C5},
    {"Za", 0xD4D1}, {"Zai", 0xD4D4}, {"Zan", 0xD4DB}, {"Zang", 0xD4DF}, {"Zao", 0xD4E2},
    {"Ze", 0xD4F0}, {"Zei", 0xD4F4}, {"Zen", 0xD4F5}, {"Zeng", 0xD4F6}, {"Zha", 0xD4FA},
    {"Zhai", 0xD5AA}, {"Zhan", 0xD5B0}, {"Zhang", 0xD5C1}, {"Zhao", 0xD5D0}, {"Zhe", 0xD5DA},
    {"Zhen", 0xD5E4}, {"Zheng", 0xD5F4}, {"Zhi", 0xD6A5}, {"Zhong", 0xD6D0}, {"Zhou", 0xD6DB},
    {"Zhu", 0xD6E9}, {"Zhua", 0xD7A5}, {"Zhuai", 0xD7A7}, {"Zhuan", 0xD7A8}, {"Zhuang", 0xD7AE},
    {"Zhui", 0xD7B5}, {"Zhun", 0xD7BB}, {"Zhuo", 0xD7BD}, {"Zi", 0xD7C8}, {"Zong", 0xD7D7},
    {"Zou", 0xD7DE}, {"Zu", 0xD7E2}, {"Zuan", 0xD7EA}, {"Zui", 0xD7EC}, {"Zun", 0xD7F0},
    {"Zuo", 0xD7F2},
};
// clang-format on

static_assert(std::size(syllables) == Public::syllableCount);
static_assert(std::ranges::is_sorted(syllables, {}, &Syllable::firstCode));

template <typename Cell>
constexpr auto column(Cell cell)
{
    std::array<std::invoke_result_t<Cell, Syllable>, Public::syllableCount> cells{};
    std::ranges::transform(syllables, cells.begin(), cell);
    return cells;
}

} // namespace

constinit const std::array<std::string_view, Public::syllableCount> Public::pyName =
    column([](Syllable row) { return row.name; });
constinit const std::array<int, Public::syllableCount> Public::pyValue =
    column([](Syllable row) { return row.firstCode - 65536; });

} // namespace orbicard::Brisma::inline Utility
