#include "sim/server/RouteTable.h"

namespace sim::server {

void InstallRoutes(RouteTable& table) {
    InstallCommonRoutes(table);
    // Each feature's routes are added here as they are built.
}

}  // namespace sim::server
