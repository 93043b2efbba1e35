/*
 * Checks how RunProgram reports failures: an exception thrown by the program itself goes to
 * standard error and to the show callback and gives exit code 2, while a parse error is kept from
 * the callback.
 */
#include <gtest/gtest.h>

#include "desktop/CommandLine.h"

namespace {

TEST(CommandLine, AFaultThatStopsTheStartIsShownAsTheSameLineAsOnStandardError) {
  CLI::App parser("", "tumbrelix");
  std::vector<std::string> shown;
  auto show = [&](const std::string& line) { shown.push_back(line); };
  testing::internal::CaptureStderr();
  EXPECT_EQ(desktop::RunProgram(parser, show,
                                []() -> int { throw std::runtime_error("cannot write to /x: denied"); }),
            2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tumbrelix: cannot write to /x: denied\n");
  EXPECT_EQ(shown, std::vector<std::string>{"tumbrelix: cannot write to /x: denied"});

  // A mistake on the command line is for the one who typed it.
  shown.clear();
  const char* arguments[] = {"tumbrelix", "--nonsense"};
  testing::internal::CaptureStderr();
  // The comma gives the lambda an int to return; with an unknown option, parse throws before it
  // gets there.
  desktop::RunProgram(parser, show, [&] { return parser.parse(2, arguments), 0; });
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(shown.empty());
}

}  // namespace
