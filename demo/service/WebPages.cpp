/*
 * Builds two fixed HTML pages by setting a title and a body into one shared layout, and picks
 * between them by path.
 */
#include "demo/service/WebPages.h"

namespace orbicard::demo {
namespace {

constexpr auto layout = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1 · 数字青岚</title>
<style>
  body { max-width: 36em; margin: 3em auto; padding: 0 1.5em; font: 17px/1.8 sans-serif;
         background: #FAF8F3; color: #1E2A29 }
  h1, h2 { font-family: serif; color: #1F5F5B }
</style>
<h1>%1</h1>
%2
</html>
)";

constexpr auto help = R"(
<h2>扫描卡片</h2>
<p>点按“扫一扫”，让整张卡片出现在画面中。
光线均匀、卡片平整时识别最快；没有实体卡片时，可以切换到演示摄像头。
<h2>登录</h2>
<p>输入任意 11 位手机号并获取验证码。演示服务不发送短信，验证码显示在运行它的终端里。
<h2>我的</h2>
<p>登录后，扫过的卡片会留在“记录”里，它们所属的图录会加入“图册”。)";

constexpr auto agreement = R"(
<p>这是在本机运行的演示服务，仅供体验数字青岚。
<h2>保存的信息</h2>
<p>登录所用的手机号、收藏、扫描记录和图册只保存在这台电脑上。注销账号会将它们全部删除。
<h2>摄像头</h2>
<p>扫描时的画面仅用于识别卡片，不会被保存，也不会离开这台电脑。)";

Answer page(const char* title, const char* body)
{
    // Both texts go in with a single `arg` call, so a "%1" inside the body would not be replaced
    // in turn. The title fills both places marked "%1". Neither text is escaped, so both must
    // already be valid HTML.
    return {.body = QString(layout).arg(title, body).toStdString(),
            .contentType = "text/html; charset=utf-8"};
}

} // namespace

std::optional<Answer> webPage(const std::string& path)
{
    if (path == "/q0")
        return page("使用帮助", help);
    if (path == "/q1")
        return page("用户协议与隐私政策", agreement);
    return std::nullopt;
}

} // namespace orbicard::demo
