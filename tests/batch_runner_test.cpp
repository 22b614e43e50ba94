#include "tools/batch_runner.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kalmoren;

namespace {

TEST(BatchRunner, AnswersEachRequestLine)
{
    struct Case {
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {R"({"fn":"couponYields","args":["2.0","98.5","100","5",""]})",
         R"({"outcome":"ok","outputs":["2.030","2.335"]})"},
        {R"({"fn":"couponYields","args":["","98.5","100","5",""]})", R"({"outcome":"rejected"})"},
        {R"({"fn":"couponYields","args":["2.0","98.5","1.2.3","5",""]})",
         R"({"outcome":"failed","outputs":["2.030"]})"},
        {R"({"fn":"afterTaxPrice","args":["9850","10000","18"]})",
         R"({"outcome":"ok","outputs":["9877.0"]})"},
        {R"({"fn":"afterTaxPrice","args":["1.2.3","10000",""]})",
         R"({"outcome":"failed","outputs":[]})"},
        {R"({"fn":"simpleDiscountYield","args":["9850","10000","180","18"]})",
         R"({"outcome":"ok","outputs":["9877.0","2.525"]})"},
        {R"({"fn":"compoundDiscountYield","args":["9000","10000","3",""]})",
         R"({"outcome":"ok","outputs":["9000.0","3.574"]})"},
        {R"({"fn":"compoundDiscountYield","args":["1","0","2","100"]})",
         R"({"outcome":"failed","outputs":["0.0"]})"},
        {R"({"fn":"leadingNumber","args":["1.2.3"]})",
         R"({"outcome":"ok","outputs":["0x1.3333333333333p+0"]})"},
        {R"({"fn":"leadingNumber","args":["-0"]})", R"({"outcome":"ok","outputs":["-0x0p+0"]})"},
        {R"({"fn":"leadingNumber","args":["1e999"]})", R"({"outcome":"ok","outputs":["inf"]})"},
        {R"({"fn":"strictNumber","args":["1,234"]})",
         R"({"outcome":"ok","outputs":["0x1.348p+10"]})"},
        {R"({"fn":"strictNumber","args":["1.2.3"]})", R"({"outcome":"failed","outputs":[]})"},
        {R"({"fn":"toMoney","args":["0x1.0624dd2f1a9fcp-12"]})",
         R"({"outcome":"ok","outputs":["2"]})"},
        {R"({"fn":"toMoney","args":["0x1.a36e2eb1c432dp+49"]})", // 922337203685477.625
         R"({"outcome":"failed","outputs":[]})"},
        {R"({"fn":"formatPattern","args":["0x1.0020c49ba5e35p+0","##0.##0"]})",
         R"({"outcome":"ok","outputs":["1.001"]})"},
        {R"({"fn":"formatPattern","args":["-0x1.a36e2eb1c432dp-14","##0.##0"]})",
         R"({"outcome":"ok","outputs":["-0.0"]})"},
        {R"({"fn":"formatPattern","args":["inf","##0.##0"]})",
         R"({"outcome":"failed","outputs":[]})"},
        {R"({"fn":"eraDateText","args":["平成","14","3","21"]})",
         R"({"outcome":"ok","outputs":["H14-3-21"]})"},
        {R"({"fn":"remainingPeriod","args":["平成","14","3","21","平成","19","3","20"]})",
         R"({"outcome":"ok","outputs":["4","1,825","364","0.9972602","4.9972602"]})"},
        {R"({"fn":"remainingPeriod","args":["平成","14","3","21","平成","14","3","20"]})",
         R"({"outcome":"rejected"})"},
        // Era dates only as the lists offer them: no 10,149-year period.
        {R"({"fn":"remainingPeriod","args":["明治","1","1","1","令和","9999","1","1"]})",
         R"({"outcome":"rejected"})"},
        {R"({"fn":"eraDateText","args":["平成","0","3","21"]})", R"({"outcome":"rejected"})"},
        {R"({"fn":"eraDateText","args":["平成","14","13","21"]})", R"({"outcome":"rejected"})"},
        {R"({"fn":"eraDateText","args":["----","14","----","21"]})",
         R"({"outcome":"ok","outputs":["14------21"]})"},
        {R"({"fn":"todayInEraForm","args":["2019-05-01"]})",
         R"({"outcome":"ok","outputs":["令和","1","5","1"]})"},
        {R"({"fn":"todayInEraForm","args":["2083-01-01"]})", R"({"outcome":"rejected"})"},
        {R"({"fn":"todayInEraForm","args":["2019-5-1"]})",
         R"({"outcome":"error","message":"not a date YYYY-MM-DD: 2019-5-1"})"},
        {R"({"fn":"todayInEraForm","args":["2019-02-29"]})",
         R"({"outcome":"error","message":"not a date YYYY-MM-DD: 2019-02-29"})"},
        {R"({"fn":"todayInEraForm","args":["+019-02-01"]})",
         R"({"outcome":"error","message":"not a date YYYY-MM-DD: +019-02-01"})"},
        {R"({"fn":"toMoney","args":["twelve"]})",
         R"({"outcome":"error","message":"not a hex-float number: twelve"})"},
        {R"({"fn":"toMoney","args":["--5"]})",
         R"({"outcome":"error","message":"not a hex-float number: --5"})"},
        {R"({"fn":"toMoney","args":["-0x-1p3"]})",
         R"({"outcome":"error","message":"not a hex-float number: -0x-1p3"})"},
        {R"({"fn":"toMoney","args":["-0x1p3"]})", R"({"outcome":"ok","outputs":["-80000"]})"},
        {R"({"fn":"nope","args":[]})", R"({"outcome":"error","message":"unknown function: nope"})"},
        {R"({"fn":"couponYields","args":["1"]})",
         R"({"outcome":"error","message":"couponYields takes 5 texts, not 1"})"},
        {R"({"fn":"afterTaxPrice","args":["1","2","3","4"]})",
         R"({"outcome":"error","message":"afterTaxPrice takes 3 texts, not 4"})"},
        {R"({"fn":"leadingNumber","args":[1]})",
         R"({"outcome":"error","message":"\"args\" must be an array of texts"})"},
        {R"([1,2])", R"({"outcome":"error","message":"expected an object with a string \"fn\""})"},
        {R"({"fn":)", R"({"outcome":"error","message":"not a JSON value"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(answerRequest(c.request), c.reply);
    }
}

TEST(BatchRunner, GoesOnAfterABadLineAndSkipsBlankOnes)
{
    std::istringstream in("garbage\n\n{\"fn\":\"leadingNumber\",\"args\":[\"7\"]}\r\n");
    std::ostringstream out;
    runBatch(in, out);
    EXPECT_EQ(out.str(), "{\"outcome\":\"error\",\"message\":\"not a JSON value\"}\n"
                         "{\"outcome\":\"ok\",\"outputs\":[\"0x1.cp+2\"]}\n");
}

} // namespace
