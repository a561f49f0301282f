#include "sim/server/CashProfitRoutes.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/LotteryRoutes.h"
#include "sim/server/RedPacketRoutes.h"
#include "sim/server/RouteTable.h"
#include "sim/server/WeChatRoutes.h"
#include "sim/server/WelfareRoutes.h"

namespace sim::server {

void InstallRoutes(RouteTable& table) {
    InstallCommonRoutes(table);
    InstallWeChatRoutes(table);
    InstallCashRoutes(table);
    InstallCashProfitRoutes(table);
    InstallRedPacketRoutes(table);  // after the common routes: it serves the common information too
    InstallWelfareRoutes(table);
    InstallLotteryRoutes(table);
    // Each feature's routes are added here as they are built.
}

}  // namespace sim::server
