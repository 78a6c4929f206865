/*
 * Checks the HTTP client against a small server on loopback that misbehaves on request. A Caller
 * starts a routine that awaits one call and stores its result, while waitFor() spins the event
 * loop that drives client and server alike. Each test then compares what the caller received with
 * what the server counted and kept. Where something must not happen, such as a second request, the
 * loop is spun a while longer before the count is read.
 */
#include "Http.h"
#include "HttpFront.h"
#include "Routine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Caller : QObject
{
    // Stays empty until the call ends. A failure is stored too, with ok false, so has_value()
    // means finished, not succeeded.
    std::optional<HttpResult> result;
    // The address and the form are taken by value, so the routine's frame keeps its own copies
    // across the wait; http is a reference and must outlive the call.
    Routine send(Http &http, QUrl url, Form form)
    {
        const Http::Headers headers{{QByteArrayLiteral("Token"), QByteArrayLiteral("abc")}};
        result = co_await http.post(url, form, headers);
    }
    Routine fetch(Http &http, QUrl url) { result = co_await http.get(url); }
};

// Spins the event loop until done() holds or the time is up, then asks done() once more, so
// success at the last moment still counts. With a condition that is never true it is a plain wait.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    // The 20 ms limit wakes the loop even when no event comes, so the time-out is noticed.
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

} // namespace

TEST(Http, APostIsNeverSentTwiceWhenTheConnectionDrops)
{
    // The server reads and counts the whole request before it cuts the connection, so the client
    // cannot know whether the bet was taken; a repeat could place it twice.
    HttpFront server(HttpFront::Mode::Cut);
    Http http;
    Caller caller;
    Form form;
    form.add(QStringLiteral("game_id"), QStringLiteral("4127")).add(QStringLiteral("amount"), QStringLiteral("100"));
    caller.send(http, server.url("/api/AnderBahar/place_bet"), form);
    ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
    EXPECT_FALSE(caller.result->ok);
    QElapsedTimer grace;
    grace.start();
    // Leaves time for a late repeat to arrive before the requests are counted.
    while (grace.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.requests, 1);
}

TEST(Http, FormFieldsKeepTheirOrderAndEncoding)
{
    HttpFront server;
    Http http;
    Caller caller;
    Form form;
    // The values hold what a form could garble: a bare + reads as a space, and a bare & would
    // start a new field. The ā leaves as its UTF-8 bytes C4 81 and a space as %20.
    form.add(QStringLiteral("img"), QStringLiteral("ab+/=="))
        .add(QStringLiteral("name"), QStringLiteral("Asha Rāo & co"))
        .add(QStringLiteral("user_id"), QStringLiteral("101"));
    caller.send(http, server.url("/api/User/update_profile"), form);
    ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
    EXPECT_TRUE(caller.result->ok);
    EXPECT_EQ(server.lastBody, QByteArray("img=ab%2B%2F%3D%3D&name=Asha%20R%C4%81o%20%26%20co&user_id=101"));
}

// One reply after another on the same connection, each framed its own way.
TEST(Http, AReplyComesWholeHoweverItIsFramed)
{
    using Framing = HttpFront::Framing;
    HttpFront server;
    Http http;
    // Declared and Chunks come again after Close, which ends the connection, so the client must
    // also recover from that and connect anew.
    for (const Framing framing :
        {Framing::Declared, Framing::Chunks, Framing::OneChunk, Framing::Close, Framing::Declared, Framing::Chunks}) {
        SCOPED_TRACE(int(framing));
        server.framing = framing;
        Caller caller;
        caller.send(http, server.url("//api/User/wallet"), Form());
        ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
        EXPECT_TRUE(caller.result->ok) << caller.result->error.toStdString();
        EXPECT_EQ(caller.result->body, QByteArray(R"({"code":200})"));
    }
    EXPECT_EQ(server.requests, 6);
    // A doubled slash leaves as one, as Qt's own stack has always sent it.
    EXPECT_TRUE(server.heads.first().startsWith("POST /api/User/wallet HTTP/1.1\r\n"));
}

TEST(Http, LeavingBeforeTheAnswerDropsIt)
{
    HttpFront server;
    Http http;
    auto caller = std::make_unique<Caller>();
    caller->send(http, server.url("/api/User/wallet"), Form());
    // The event loop has not run since the call began, so the request may never leave; the check
    // below accepts none or one.
    caller.reset(); // the screen is gone before the reply
    EXPECT_TRUE(waitFor([&] { return server.requests <= 1; }));
    QElapsedTimer grace;
    grace.start();
    while (grace.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20); // a resumed dead routine would crash here
}

// The application token goes along with every header of the request: a
// redirect to another origin would hand it to that host.
TEST(Http, NoCallFollowsARedirectToAnotherOrigin)
{
    for (const bool post : {true, false}) {
        SCOPED_TRACE(post ? "post" : "get");
        // Same address but another port, which is enough to make it another origin.
        HttpFront elsewhere;
        HttpFront front(HttpFront::Mode::Redirect);
        front.location = elsewhere.url("/api/User/moved");
        Http http;
        Caller caller;
        if (post)
            caller.send(http, front.url("/api/User/profile"), Form());
        else
            caller.fetch(http, front.url("/uploads/post/me.png"));
        ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
        EXPECT_FALSE(caller.result->ok);
        // The condition never holds, so this just gives a followed redirect 200 ms to reach the
        // other server.
        waitFor([] { return false; }, 200);
        EXPECT_EQ(elsewhere.requests, 0);
        EXPECT_EQ(front.requests, 1);
    }
    // Within the same origin the redirect is followed as before.
    HttpFront front(HttpFront::Mode::Redirect);
    // The redirect names a path on the same server, which answers there with 200. That makes two
    // requests, and the second still carries the Token header.
    front.location = front.url("/api/User/moved");
    Http http;
    Caller caller;
    caller.send(http, front.url("/api/User/profile"), Form());
    ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
    EXPECT_TRUE(caller.result->ok);
    EXPECT_EQ(front.requests, 2);
    EXPECT_TRUE(front.heads.last().contains("Token: abc"));
}

// Silence, or a byte now and then, holds a call no longer than the time-out,
// counted from the start of the call.
TEST(Http, ACallEndsAtItsTimeOutWhateverTheServerDoes)
{
    for (const HttpFront::Mode mode : {HttpFront::Mode::Silent, HttpFront::Mode::Drip}) {
        SCOPED_TRACE(int(mode));
        HttpFront front(mode);
        // A time-out of 400 ms. Drip sends a byte every 100 ms towards a declared 1000, so a limit
        // restarted by each byte would not end the call within waitFor()'s 5 seconds.
        Http http(400);
        Caller caller;
        QElapsedTimer timer;
        timer.start();
        caller.send(http, front.url("/api/User/login"), Form());
        ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
        // The lower bound shows that the call waited its full time and did not fail early for
        // another reason.
        EXPECT_GE(timer.elapsed(), 400);
        EXPECT_FALSE(caller.result->ok);
        EXPECT_EQ(caller.result->error, QStringLiteral("no answer in time"));
        EXPECT_EQ(front.requests, 1);
    }
}
