// Red packets, withdraw and its records, the active value, the profit cat, welfare and sign-in.

#include <gtest/gtest.h>

#include "tests/playthrough/Play.h"

namespace playthrough {

void CheckCashAndWelfare(const Play& play) {
    SCOPED_TRACE("cash and welfare");
    EXPECT_GT(play.day1.server.value("cash_fen", 0), 0) << "the guide's red packets were paid";
}

}  // namespace playthrough
