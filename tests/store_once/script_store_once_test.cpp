// The top model's script store is built once per process, on the first
// request, whichever thread makes it. A program of its own, so that its first
// request is the process's first.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "host/library.h"
#include "platform/framework/qlnexp.h"
#include "top/dornavel.h"

namespace {

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(ScriptStoreOnce, BuiltOnceOnTheFirstRequestOfAnyThread) {
  QL_Session& session = QL_Session::Get();
  session.SetLogging(true);
  session.TakeLog();

  // Loading the library builds nothing.
  {
    DornavelLibrary library;
    ASSERT_TRUE(library.ok()) << library.error();
    EXPECT_TRUE(LinesStartingWith(session.TakeLog(), "script object").empty());
  }

  // Making blocks builds nothing either.
  QL_DORNAVEL* first = ql_new<QL_DORNAVEL>(true, nullptr);
  QL_DORNAVEL* second = ql_new<QL_DORNAVEL>(true, nullptr);
  first->AddRef();
  second->AddRef();
  QL_ModelType& firstBlock = *first;
  QL_ModelType& secondBlock = *second;
  EXPECT_TRUE(LinesStartingWith(session.TakeLog(), "script object").empty());

  // Eight threads ask the first block at once: the store is built once, 457
  // entries and the end entry, and every thread gets the same text.
  constexpr int kThreads = 8;
  std::atomic<int> ready{0};
  std::vector<const char16_t*> answers(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      answers[static_cast<size_t>(t)] = firstBlock.Script(u"CalcPotHeight", -7);
    });
  for (std::thread& t : threads) t.join();
  const std::vector<std::string> log = session.TakeLog();
  const std::vector<std::string> built = LinesStartingWith(log, "script object");
  ASSERT_EQ(built.size(), 458u);
  EXPECT_EQ(built.front(), "script object Empty");
  EXPECT_EQ(built[36], "script object CalcPotHeight");
  EXPECT_EQ(built[37], "script object Tamberlib.qlnl");
  EXPECT_EQ(built[38].rfind("script object Components ", 0), 0u);
  EXPECT_EQ(built[456].rfind("script object Dornavel ", 0), 0u);
  EXPECT_EQ(built.back(), "script object (end)");
  ASSERT_NE(answers[0], nullptr);
  for (const char16_t* a : answers) EXPECT_EQ(a, answers[0]);
  // n reaches the lookup unchanged from every thread.
  EXPECT_EQ(LinesStartingWith(log, "script CalcPotHeight n="),
            std::vector<std::string>(kThreads, "script CalcPotHeight n=-7"));

  // Later requests, on a second block, build nothing and get the same text.
  EXPECT_NE(secondBlock.Script(u"OnStartRun", 3), nullptr);
  EXPECT_EQ(secondBlock.Script(u"calcpotheight", 0), answers[0]);
  EXPECT_EQ(QL_DORNAVEL::ScriptText(u"CALCPOTHEIGHT", 0), answers[0]);
  EXPECT_TRUE(LinesStartingWith(session.TakeLog(), "script object").empty());
  first->Release();
  second->Release();
}

}  // namespace
