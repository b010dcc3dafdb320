/*
 * Exercises the flag checker and the components that switch or reparent lists of objects. The
 * checker is tested on its own with lists of flags, then through a sample component driven frame
 * by frame. Component tests build a small world in a HeadlessRunner, fill in the public fields and
 * call the methods directly or let Step run the frames. Error reports are read back through a
 * LogCapture, which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/extensions/Activator.h"
#include "qv/extensions/ArrayIdentifyTest.h"
#include "qv/extensions/Parenter.h"
#include "qv/extensions/QVArrayIdentify.h"

namespace {

using engine::GameObject;
using engine::Ref;
using qv::Identify_Property;
using qv::QVArrayIdentify;

// Builds one property per value, in order. The name uses the size before the insertion, so the
// numbering starts at 0.
std::vector<Identify_Property> Flags(std::initializer_list<bool> done) {
  std::vector<Identify_Property> flags;
  for (bool d : done) flags.emplace_back("flag " + std::to_string(flags.size()), d);
  return flags;
}

TEST(ArrayIdentify, AllAndExactlyAnyOfCountTheEntriesWithTheValueLookedFor) {
  struct Case {
    std::vector<Identify_Property> flags;
    bool wanted;
    int anyOf;
    bool all, exactly;
  };
  // The count is of entries equal to the wanted value, which may be false: in {true, true, false}
  // one entry matches false, so an anyOf of 1 holds. An anyOf of -1 can never equal a count, yet
  // it leaves the check for all entries unaffected.
  const Case cases[] = {
      {Flags({}), true, 1, true, false},  // an empty list has every entry set
      {Flags({true, true, true}), true, 3, true, true},
      {Flags({true, true, false}), true, 1, false, false},  // two match, not exactly one
      {Flags({true, true, false}), true, 2, false, true},
      {Flags({true, true, false}), false, 1, false, true},
      {Flags({false, false}), false, 2, true, true},
      {Flags({true}), true, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags.size() << " flags, anyOf " << c.anyOf);
    const QVArrayIdentify checker(c.flags, c.wanted, c.anyOf);
    EXPECT_EQ(checker.IdentityValueChecker(), c.all);
    EXPECT_EQ(checker.IdentityValueCheckerAnyOf(), c.exactly);
  }
}

TEST(ArrayIdentify, WithoutAnyOfItLogsAndComparesTheCountWithZero) {
  engine::LogCapture log;
  // Neither flag is true, so the count is 0 and equals the 0 compared against: the call succeeds
  // although it logs an error.
  const QVArrayIdentify none(Flags({false, false}), true);
  EXPECT_TRUE(none.IdentityValueCheckerAnyOf());
  EXPECT_TRUE(log.Contains(spdlog::level::err,
                           "Please use second constructor to give value for AnyOf (Int)"));
  // Earlier lines must go first, or the next check could pass on the message already captured.
  log.Clear();
  EXPECT_FALSE(QVArrayIdentify(Flags({true}), true).IdentityValueCheckerAnyOf());
  EXPECT_TRUE(log.Contains("Please use second constructor"));
  log.Clear();
  EXPECT_TRUE(QVArrayIdentify(Flags({true}), true, 1).IdentityValueCheckerAnyOf());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ArrayIdentify, TheSampleComponentGreetsOnlyWhileAllItsFlagsAreSet) {
  engine::HeadlessRunner runner;
  auto& sample = runner.world().CreateGameObject("sample").AddComponent<qv::ArrayIdentifyTest>();
  EXPECT_EQ(sample.identify_Property.size(), 4u);
  EXPECT_EQ(sample.arrayIdentify.obj.size(), 4u);  // taken when it woke
  EXPECT_TRUE(sample.arrayIdentify.identityResult);
  engine::LogCapture log;
  runner.Step(2);
  EXPECT_FALSE(log.Contains("Hello World!"));
  // The flags are set in the checker's own list, the one its answer depends on after waking.
  for (auto& flag : sample.arrayIdentify.obj) flag.isDone = true;
  runner.Step(2);
  std::size_t greetings = 0;
  for (const auto& line : log.Lines()) greetings += line.text == "Hello World!" ? 1 : 0;
  // Two steps with every flag set give one greeting each, so the check runs once per frame and
  // does not stop after the first success.
  EXPECT_EQ(greetings, 2u);
}

TEST(Activator, SwitchesEveryListedObjectAndSkipsRemovedOnes) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  GameObject& a = world.CreateGameObject("a");
  GameObject& b = world.CreateGameObject("b");
  GameObject& gone = world.CreateGameObject("gone");
  auto& activator = world.CreateGameObject("switch").AddComponent<qv::Activator>();
  activator.Objects = {Ref<GameObject>(a), Ref<GameObject>(gone), Ref<GameObject>(b)};
  // The removed object sits in the middle of the list, so b is reached only if the loop goes on
  // past it. The step lets the removal take effect before the list is used.
  engine::Destroy(&gone);
  runner.Step(1);
  activator.Deactivate();
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  activator.Activate();
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
}

TEST(Parenter, MovesObjectsUnderTheParentAndBackKeepingTheirWorldPlace) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  GameObject& parent = world.CreateGameObject("parent");
  parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
  GameObject& a = world.CreateGameObject("a");
  a.transform().SetPosition({1.0f, 2.0f, 3.0f});
  auto& parenter = world.CreateGameObject("parenter").AddComponent<qv::Parenter>();
  parenter.Objects = {Ref<GameObject>(a)};
  parenter.ParentTransform = Ref<GameObject>(parent);

  engine::LogCapture log;
  parenter.Parent();
  EXPECT_EQ(a.transform().Parent(), &parent.transform());
  EXPECT_EQ(a.transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
  // The world position stays at x = 1 under a parent at x = 10, so the local x becomes 1 - 10 =
  // -9.
  EXPECT_EQ(a.transform().LocalPosition(), glm::vec3(-9.0f, 2.0f, 3.0f));
  EXPECT_TRUE(log.Lines().empty());

  parenter.UnParent();
  EXPECT_EQ(a.transform().Parent(), nullptr);
  EXPECT_EQ(a.transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));

  // Without a parent: the error, and the objects go to the top level.
  parenter.Parent();
  // The object has just been put back under the parent, so the null parent seen below is the work
  // of this second call and not left over from UnParent.
  parenter.ParentTransform.Reset();
  parenter.Parent();
  EXPECT_EQ(a.transform().Parent(), nullptr);
  EXPECT_TRUE(log.Contains(
      spdlog::level::err,
      "If you want parent to null then use UnParent! { Or just Remove this Error Code! :) }"));
}

}  // namespace
