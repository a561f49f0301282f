/*
 * Shows a rule text in a web view on its own scene object. Open queues the work on the main
 * thread, where it removes a page still showing, builds the new object, fills the view from Html
 * and remembers the page in Current. Showing reads that reference; OnBack and OnDestroy close the
 * page.
 */
#include "sim/android/RulePage.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/WebView.h"

namespace sim::android {

namespace {

constexpr const char* kObjectName = "RuleActivity";

struct Rule {
    const char* title;
    std::vector<const char*> paragraphs;
};

// Keyed by the rule name passed to Open. Html inserts these texts unescaped, so a literal <, > or
// & in them must be written as an entity.
const std::map<std::string, Rule>& Rules() {
    static const std::map<std::string, Rule> rules = {
        {"building_lucky_draw_2",
         {"幸运抽奖规则",
          {"1. 每天登录可获得免费抽奖机会，完成任务可获得更多机会。",
           "2. 抽中的手机或电视碎片集齐后可兑换实物奖品，兑换需填写收货信息。",
           "3. 现金奖励直接计入现金余额。", "4. 活动期间奖品数量有限，以页面显示为准。"}}},
        {"building_fuli",
         {"福利中心规则",
          {"1. 观看视频、每日签到可获得奖品碎片。", "2. 碎片集齐所需数量后即可领取对应奖品。",
           "3. 每天可领取的奖品数量有限，领完即止。"}}},
        {"building_profit_cat",
         {"招财猫规则",
          {"1. 合成出最高等级的工人可抽取招财猫。", "2. 招财猫每天为你带来分红，分红计入现金余额。",
           "3. 完成招财猫任务可加快升级。"}}},
        {"building_withdraw_intro",
         {"提现说明",
          {"1. 现金余额达到提现档位后即可申请提现。", "2. 提现需绑定微信，审核通过后到账。",
           "3. 部分档位需要活跃度，活跃度可通过观看视频获得。"}}},
        {"building_100_amount",
         {"现金挑战规则",
          {"1. 每建成一层楼可领取现金红包。", "2. 现金累计达到目标金额即可提现。",
           "3. 挑战期间每日领取次数有限。"}}},
    };
    return rules;
}

// Makes text fit for element content; quotes stay as they are, so it does not suit attribute
// values. It works byte by byte, which leaves UTF-8 text whole because multi-byte sequences
// contain none of the three characters.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

engine::Ref<RulePage>& Current() {
    static engine::Ref<RulePage> page;
    return page;
}

}  // namespace

std::string RulePage::Html(const std::string& name) {
    std::string html = "<html><body><p>← 返回键回到游戏</p>";
    auto it = Rules().find(name);
    if (it == Rules().end()) {
        html += "<h1>活动规则</h1><p>暂无“" + Escaped(name) + "”的规则说明。</p>";
    } else {
        html += "<h1>" + std::string(it->second.title) + "</h1>";
        for (const char* paragraph : it->second.paragraphs) html += "<p>" + std::string(paragraph) + "</p>";
    }
    return html + "</body></html>";
}

void RulePage::Open(std::string name, std::optional<std::string> source) {
    engine::MainThread::Post([name = std::move(name), source = std::move(source)] {
        // The old page is closed and its object destroyed before the new one is created, so pages
        // do not stack up.
        if (RulePage* open = Showing()) {
            open->Close();
            engine::SceneObject::Destroy(open->Owner());
        }
        engine::SceneObject* root = engine::SceneObject::Create(kObjectName);
        engine::SceneObject::DontDestroyOnLoad(root);
        auto* page = root->AddComponent<RulePage>();
        page->name_ = name;
        page->source_ = source;
        auto* view = root->AddComponent<engine::WebView>();
        view->Init(false, {});
        view->LoadHTML(Html(name));
        view->Show();
        page->OpenInFront();
        Current() = engine::Ref<RulePage>(page);
        engine::Log::Info("rule page (sim): " + name);
    });
}

RulePage* RulePage::Showing() {
    RulePage* page = Current().Get();
    // A closed page may still be referenced, so being open is checked as well.
    return page && page->IsOpen() ? page : nullptr;
}

void RulePage::OnBack() {
    Close();
    engine::SceneObject::Destroy(Owner());
}

void RulePage::OnDestroy() {
    // Covers an object destroyed without the back key; after OnBack, Close runs a second time
    // here.
    Close();
}

}  // namespace sim::android
