/*
 * Sends requests from one web client to a server on the loopback interface and checks how they
 * end: the outcome, the body and the error text. The tests share one set of limits and start a
 * request, which hands back a shared operation. Most then step the client until that operation is
 * done and read a copy of its result. The last one destroys the client early and reads the result
 * through the operation it still holds.
 */
#include <gtest/gtest.h>

#include "../support/WallClockWait.h"
#include "LoopbackServer.h"
#include "platform/web/WebClient.h"

namespace {

using web::WebClient;
using web::WebLimits;
using web::WebOutcome;

struct Finished {
  // Held by value, because callers pass the operation as a temporary that may be gone once the
  // statement ends.
  web::WebResult result;
  double longestStepSeconds = 0.0;
};

// Steps the client like a frame loop at 60 frames a second until the request ends, recording
// the longest single step: a step that waits for the network would show up there.
Finished RunToEnd(WebClient& client, const std::shared_ptr<web::WebOperation>& operation) {
  const testsupport::WallWait wait =
      testsupport::StepUntilAnswered(client, [&] { return operation->IsDone(); });
  return {operation->result(), wait.longestStepSeconds};
}

WebLimits TestLimits() {
  WebLimits limits;
  limits.connectTimeoutMs = 2000;
  limits.totalTimeoutMs = 5000;
  // 65536 bytes.
  limits.maxBodyBytes = 64 * 1024;
  return limits;
}

TEST(WebClient, EachKindOfAnswerEndsTheWayItShouldWithoutBlockingAStep) {
  webtest::LoopbackServer server;
  const struct {
    const char* path;
    WebOutcome outcome;
    const char* body;  // checked when not null
  } cases[] = {
      {"/good", WebOutcome::Success, webtest::LoopbackServer::kTimeBody},
      {"/slow", WebOutcome::Success, webtest::LoopbackServer::kTimeBody},
      {"/noslash", WebOutcome::Success, "2024-05-14 13:45:10"},
      {"/html", WebOutcome::Success, nullptr},
      {"/error", WebOutcome::ProtocolError, ""},
      {"/missing", WebOutcome::ProtocolError, ""},
      {"/huge", WebOutcome::DataError, ""},
      {"/endless", WebOutcome::DataError, ""},
      {"/to-ftp", WebOutcome::ConnectionError, ""},
      {"/to-file", WebOutcome::ConnectionError, ""},
      {"/silent", WebOutcome::ConnectionError, ""},
  };
  // One client serves the cases in turn, so anything a failed request left behind could disturb
  // the next one.
  WebClient client(TestLimits());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Finished finished = RunToEnd(client, client.Get(server.Url(c.path)));
    EXPECT_EQ(finished.result.outcome, c.outcome) << finished.result.error;
    if (c.body != nullptr) {
      EXPECT_EQ(finished.result.body, c.body);
    }
    if (!finished.result.Succeeded()) {
      EXPECT_FALSE(finished.result.error.empty());
    }
    // Half a second is far below the 5 second total limit, so a step that sat waiting for that
    // limit would fail here.
    EXPECT_LT(finished.longestStepSeconds, 0.5);
  }
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(WebClient, RefusesAddressesThatAreNotHttpOrHttps) {
  WebClient client(TestLimits());
  for (const char* url :
       {"file:///etc/hostname", "ftp://127.0.0.1/time", "gopher://127.0.0.1/", "not a url", ""}) {
    SCOPED_TRACE(url);
    // A refused address must still yield an operation, since RunToEnd dereferences it; the refusal
    // is read from the result.
    const Finished finished = RunToEnd(client, client.Get(url));
    EXPECT_EQ(finished.result.outcome, WebOutcome::ConnectionError);
    EXPECT_TRUE(finished.result.body.empty());
  }
}

TEST(WebClient, ANobodyListeningPortFailsQuickly) {
  webtest::LoopbackServer server;
  std::string url = server.Url("/good");
  // The last colon is taken as the one before the port. Everything after it is replaced, path
  // included, so the path is given again.
  url.replace(url.rfind(':') + 1, std::string::npos, "1/good");  // port 1: nobody listens
  WebClient client(TestLimits());
  const Finished finished = RunToEnd(client, client.Get(url));
  EXPECT_EQ(finished.result.outcome, WebOutcome::ConnectionError);
}

TEST(WebClient, PostsFormFieldsUrlEncoded) {
  webtest::LoopbackServer server;
  WebClient client(TestLimits());
  const Finished finished =
      RunToEnd(client, client.PostForm(server.Url("/form"),
                                       {{"entry.1", "Nice game & more = 100%"}, {"note", "äö"}}));
  ASSERT_TRUE(finished.result.Succeeded()) << finished.result.error;
  // A space becomes %20, not a plus sign. The & and = inside a value are escaped so they cannot
  // pass for separators, and ä becomes its two UTF-8 bytes, C3 A4.
  EXPECT_EQ(finished.result.body,
            "entry.1=Nice%20game%20%26%20more%20%3D%20100%25&note=%C3%A4%C3%B6");
}

TEST(WebClient, PostsJsonAndKeepsTheBodyOfAnErrorAnswerApart) {
  webtest::LoopbackServer server;
  WebClient client(TestLimits());
  const Finished posted = RunToEnd(client, client.PostJson(server.Url("/form"), R"({"a":[1,2]})"));
  ASSERT_TRUE(posted.result.Succeeded()) << posted.result.error;
  EXPECT_EQ(posted.result.body, R"({"a":[1,2]})");
  const Finished missing = RunToEnd(client, client.Get(server.Url("/missing")));
  EXPECT_EQ(missing.result.outcome, WebOutcome::ProtocolError);
  EXPECT_TRUE(missing.result.body.empty());
  // The text sent with an error lands here, so code that reads only the body cannot mistake it for
  // an answer.
  EXPECT_EQ(missing.result.errorBody, "not here");
}

TEST(WebClient, ClosingWithRequestsInFlightEndsThemAsFailed) {
  webtest::LoopbackServer server;
  std::shared_ptr<web::WebOperation> operation;
  {
    WebClient client(TestLimits());
    operation = client.Get(server.Url("/silent"));
    client.Step();
  }
  // Nothing can step the request once the client is gone, so it must already be done when the
  // scope closes.
  ASSERT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->result().outcome, WebOutcome::ConnectionError);
}

}  // namespace
