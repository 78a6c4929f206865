/*
 * Runs the agent cashier, its chat and its purchase list against a scripted server, checking
 * tiles, toasts, panels and posted fields. A test queues replies by path in the order the requests
 * will come, so an added or dropped fetch shifts the answers of those after it. Control follows a
 * player: an amount fills the agent list, an index into that list opens a chat, and the chat's
 * panels send a deposit or a withdrawal. Answers arrive asynchronously, hence waitFor for what is
 * expected and settle before asserting that nothing happened.
 */
#include "AccountRig.h"
#include "AddCash_Torvane.h"

#include "Texts.h"

#include <gtest/gtest.h>

namespace {

const QString agentsPath = QStringLiteral("api/User/getAgentList");
const QString chatPath = QStringLiteral("api/User/generateConversationId");

// The four rates differ, so a tile priced with the other agent's rate or the other direction's
// shows a wrong number.
const char *twoAgents = R"({"code":200,"data":[
    {"first_name":"Asha","id":"11","agent_deposite_rate":"102","agent_withdraw_rate":"95","agent_acc_details":"UPI asha"},
    {"first_name":"Vikram","id":"12","agent_deposite_rate":"101.5","agent_withdraw_rate":"96","agent_acc_details":"Bank"}]})";

// Odd ids come from the agent and even ones from the user. The conversation id is fixed at 4,
// which lets a test tell these replies from one that carries another id.
QByteArray chats(std::initializer_list<int> ids)
{
    QByteArray out = R"({"code":200,"conversation_id":4,"chats":[)";
    for (const int id : ids) {
        // A comma goes in unless the array has just been opened, so an empty id list still yields
        // valid JSON.
        if (!out.endsWith('['))
            out += ',';
        out += R"({"id":")" + QByteArray::number(id) + R"(","sender_type":")" + (id % 2 ? "agent" : "user")
            + R"(","message":"m)" + QByteArray::number(id) + R"("})";
    }
    return out + "]}";
}

QStringList lines(const AddCash_Torvane &cashier)
{
    QStringList out;
    for (const QVariant &tile : cashier.agentlist())
        out << tile.toMap().value(QStringLiteral("line")).toString();
    return out;
}

QStringList messages(AddCash_Torvane &cashier)
{
    QStringList out;
    for (const ChatRows::Row &row : cashier.chat()->rows()->rows())
        out << row.message;
    return out;
}

} // namespace

TEST(Cashier, AmountsAreCheckedAndPricedPerAgent)
{
    AccountRig rig;
    rig.server.reply(agentsPath, twoAgents);
    rig.server.reply(agentsPath, twoAgents);
    // Both desks post to the same path, so the replies go to the deposit fetch, the first
    // withdrawal fetch and the second, which gets the empty list.
    rig.server.reply(agentsPath, R"({"code":200,"data":[]})");
    AddCash_Torvane cashier(*rig.services, true);
    EXPECT_EQ(cashier.cointext(), QStringLiteral("Select payment amount"));
    for (const auto &[amount, toast] :
        {std::pair{"", "Please enter a valid amount"}, std::pair{"0", "Please enter a valid amount"},
            std::pair{"99", "Please enter a number greater than 100"}}) {
        cashier.setAmount(QLatin1String(amount));
        cashier.GetAgentListing();
        EXPECT_EQ(rig.toasts.text(), QLatin1String(toast)) << amount;
    }
    cashier.setAmount(QStringLiteral("250"));
    cashier.GetAgentListing();
    ASSERT_TRUE(rig.waitFor([&] { return cashier.agentlist().size() == 2; }));
    // One post in total proves that the three refused amounts stopped before the server.
    EXPECT_EQ(rig.server.posts(agentsPath).size(), 1);
    // A deposit costs coins × rate / 100: 250 × 102 / 100 = 255 and 250 × 101.5 / 100 = 253.75.
    EXPECT_EQ(lines(cashier), texts({"250 coins in 255 Rs", "250 coins in 253.75 Rs"}));

    AddCash_Torvane withdraw(*rig.services, false);
    EXPECT_EQ(withdraw.cointext(), QStringLiteral("Select withdraw amount"));
    EXPECT_EQ(withdraw.rate_text(), QStringLiteral("Withdraw Rate"));
    withdraw.GetAgentListingbutton(QStringLiteral("250"));
    ASSERT_TRUE(rig.waitFor([&] { return withdraw.agentlist().size() == 2; }));
    // The same sum with the withdraw rates: 250 × 95 / 100 = 237.5 and 250 × 96 / 100 = 240.
    EXPECT_EQ(lines(withdraw), texts({"237.5 Rs for 250 Coins", "240 Rs for 250 Coins"}));

    withdraw.GetAgentListingbutton(QStringLiteral("100"));
    ASSERT_TRUE(rig.waitFor([&] { return withdraw.agentlist().isEmpty(); }));
    EXPECT_TRUE(withdraw.message());
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("No agents found"));
}

// A list that a later fetch or a reset has overtaken fills nothing: the tiles
// are always priced for the amount a request will name.
TEST(Cashier, AnOvertakenAgentListFillsNothing)
{
    AccountRig rig;
    rig.server.reply(agentsPath, twoAgents);
    AddCash_Torvane cashier(*rig.services, true);
    rig.server.hold(agentsPath);
    cashier.GetAgentListingbutton(QStringLiteral("100"));
    // The request must have reached the server before the reset, or there would be no answer in
    // flight to overtake.
    ASSERT_TRUE(rig.waitForPosts(agentsPath, 1));
    cashier.clearall();
    rig.server.release(agentsPath);
    // Gives the released answer time to arrive; without it the list could be empty just because
    // nothing had come yet.
    AccountRig::settle();
    EXPECT_TRUE(cashier.agentlist().isEmpty());
    EXPECT_TRUE(cashier.message());
}

// Each opening starts afresh, with one fetch every 10 seconds however often
// the agent was opened; a late reply of the agent left behind shows nothing.
TEST(Cashier, EachConversationStartsAfreshWithOnePoll)
{
    AccountRig rig;
    rig.server.reply(agentsPath, twoAgents);
    AddCash_Torvane cashier(*rig.services, true);
    cashier.GetAgentListingbutton(QStringLiteral("500"));
    ASSERT_TRUE(rig.waitFor([&] { return cashier.agentlist().size() == 2; }));
    AgentChat &chat = *cashier.chat();

    // In order: Asha's opening, her first poll, her held poll and Vikram's opening with
    // conversation 5.
    rig.server.reply(chatPath, chats({7, 8}));
    rig.server.reply(chatPath, chats({7, 8, 9}));
    rig.server.reply(chatPath, chats({7, 8, 9}));
    rig.server.reply(chatPath, R"({"code":200,"conversation_id":5,"chats":[]})");
    cashier.openAgent(0);
    ASSERT_TRUE(rig.waitFor([&] { return chat.shown(); }));
    EXPECT_EQ(chat.agentname(), QStringLiteral("Asha"));
    EXPECT_EQ(chat.lastchatID, 8);
    // The second reply repeats 7 and 8, so three rows rather than five show that known messages
    // are not shown twice.
    rig.clock.advance(10000);
    ASSERT_TRUE(rig.waitFor([&] { return chat.rows()->count() == 3; }));
    EXPECT_EQ(messages(cashier), texts({"m7", "m8", "m9"}));

    // Vikram has said nothing yet; Asha's late answer must not land with him.
    rig.server.hold(chatPath);
    rig.clock.advance(10000);
    // Asha's third request has to be waiting at the server when Vikram is opened, so that her
    // answer comes back to a chat that is no longer hers.
    ASSERT_TRUE(rig.waitForPosts(chatPath, 3));
    cashier.openAgent(1);
    rig.server.release(chatPath);
    ASSERT_TRUE(rig.waitForPosts(chatPath, 4));
    ASSERT_TRUE(rig.waitFor([&] { return chat.agentname() == QLatin1String("Vikram"); }));
    // Both answers get time to land. Had Asha's been taken, there would be three rows, a last id
    // of 9 and conversation 4.
    AccountRig::settle();
    EXPECT_EQ(chat.rows()->count(), 0);
    EXPECT_EQ(chat.lastchatID, 0);
    EXPECT_FALSE(chat.started());
    EXPECT_EQ(chat.conversationID, 5);

    // Opening Vikram again fetches at once, and the next 10 seconds bring just one more post. A
    // timer left over from the earlier opening would make a seventh.
    cashier.openAgent(1);
    ASSERT_TRUE(rig.waitForPosts(chatPath, 5));
    AccountRig::settle();
    rig.clock.advance(10000);
    ASSERT_TRUE(rig.waitForPosts(chatPath, 6));
    AccountRig::settle();
    EXPECT_EQ(rig.server.posts(chatPath).size(), 6); // a new conversation polls too, once
    // Cancelling both hides the chat and stops the poll; at one fetch every 10 seconds, the 30
    // seconds below would otherwise bring more posts.
    chat.cancelconversationAPI();
    rig.clock.advance(30000);
    AccountRig::settle();
    EXPECT_EQ(rig.server.posts(chatPath).size(), 6);
    EXPECT_FALSE(chat.shown());
}

// The deposit carries the UTR and screenshot and clears both once taken; the
// withdrawal names the listed coins and the stored mobile.
TEST(Cashier, RequestsCarryWhatThePlayerGave)
{
    AccountRig rig;
    rig.config->setText("mobile", QStringLiteral("9000000001"));
    rig.server.reply(agentsPath, twoAgents);
    rig.server.reply(chatPath, chats({}));
    rig.server.reply(QStringLiteral("api/Plan/puchaseFromAgent"), R"({"code":200,"message":"ok"})");
    rig.server.reply(QStringLiteral("api/Redeem/withdrawRequestForAgent"), R"({"code":406,"message":"Insufficient"})");
    rig.device.nextPicture = QImage(4, 4, QImage::Format_RGB32);
    rig.device.nextPicture.fill(Qt::red);
    AddCash_Torvane cashier(*rig.services, true);
    cashier.GetAgentListingbutton(QStringLiteral("500"));
    ASSERT_TRUE(rig.waitFor([&] { return cashier.agentlist().size() == 2; }));
    cashier.openAgent(0);
    ASSERT_TRUE(rig.waitFor([&] { return cashier.chat()->shown(); }));
    cashier.showrequestpanel();
    EXPECT_EQ(cashier.panel(), QStringLiteral("request"));
    cashier.setUtr(QStringLiteral("UTR55"));
    cashier.pickScreenshot();
    ASSERT_TRUE(rig.waitFor([&] { return cashier.screenshotShown(); }));
    cashier.paymentPanel();
    EXPECT_EQ(cashier.paymentamount(), QStringLiteral("500"));
    cashier.setPaymentamount(QStringLiteral("99"));
    cashier.purchaseYes(); // below 100: nothing goes
    cashier.setPaymentamount(QStringLiteral("600"));
    cashier.purchaseYes();
    ASSERT_TRUE(rig.waitFor([&] { return rig.toasts.text() == QLatin1String("Thank you for your request"); }));
    const auto deposits = rig.server.posts(QStringLiteral("api/Plan/puchaseFromAgent"));
    ASSERT_EQ(deposits.size(), 1);
    EXPECT_EQ(ScriptedOperator::names(deposits[0]), QStringLiteral("user_id,token,coins,agent_id,ss_image,utr"));
    // A deposit sends the edited 600, not the 500 the tiles were priced for.
    EXPECT_EQ(ScriptedOperator::value(deposits[0], QStringLiteral("coins")), QStringLiteral("600"));
    EXPECT_EQ(ScriptedOperator::value(deposits[0], QStringLiteral("utr")), QStringLiteral("UTR55"));
    EXPECT_EQ(
        ScriptedOperator::value(deposits[0], QStringLiteral("ss_image")), Pictures::base64Png(rig.device.nextPicture));
    EXPECT_EQ(cashier.utr(), QString());
    EXPECT_FALSE(cashier.screenshotShown());
    EXPECT_EQ(cashier.panel(), QString());

    // False turns the request into a withdrawal on the same deposit desk. The 900 typed below does
    // not reach the post, which names the 500 listed.
    cashier.chooserequestwithdraw(false);
    cashier.paymentPanel();
    cashier.setPaymentamount(QStringLiteral("900"));
    cashier.purchaseYes();
    ASSERT_TRUE(rig.waitFor([&] { return rig.toasts.text() == QLatin1String("Insufficient"); }));
    const auto withdrawal = rig.server.posts(QStringLiteral("api/Redeem/withdrawRequestForAgent")).first();
    EXPECT_EQ(ScriptedOperator::names(withdrawal), QStringLiteral("user_id,token,coins,agent_id,mobile"));
    EXPECT_EQ(ScriptedOperator::value(withdrawal, QStringLiteral("coins")), QStringLiteral("500"));
    EXPECT_EQ(ScriptedOperator::value(withdrawal, QStringLiteral("mobile")), QStringLiteral("9000000001"));
    // A refused request leaves its panel open, whereas the deposit taken above closed it.
    EXPECT_EQ(cashier.panel(), QStringLiteral("payment"));
}

TEST(Cashier, PurchasesShowTheirState)
{
    AccountRig rig;
    // Status 7 stands outside the known 0, 1 and 2 and must give an empty state rather than a
    // wrong word.
    rig.server.reply(QStringLiteral("api/User/purchase_history"), R"({"code":200,"purchase_history":[
        {"id":"1","price":"100","status":"0","added_date":"2024-03-05 14:07:09"},{"id":"2","price":"200","status":"1"},
        {"id":"3","price":"300","status":"2"},{"id":"4","price":"400","status":"7"}]})");
    rig.server.reply(QStringLiteral("api/User/purchase_history"), R"({"code":500})");
    AddCash_Torvane cashier(*rig.services, true);
    cashier.PurchaseHistroy();
    ASSERT_TRUE(rig.waitFor([&] { return cashier.purchases()->rows()->count() == 4; }));
    QStringList states;
    for (const lists::Row &row : cashier.purchases()->rows()->rows())
        states << row.cells.at(2);
    EXPECT_EQ(states, texts({"Pending", "Success", "Rejected", ""}));
    EXPECT_EQ(cashier.purchases()->rows()->rows().first().cells.at(3), QStringLiteral("05-Mar-24\n02.07 PM"));
    cashier.PurchaseHistroy(); // a refusal leaves the rows
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/User/purchase_history"), 2));
    // Four rows were there before this request, so a wait on the count would pass at once. The
    // post and the settle give the refusal time to be handled.
    AccountRig::settle();
    EXPECT_EQ(cashier.purchases()->rows()->count(), 4);
}
