#pragma once

#include "Routine.h"
#include "Services.h"

// The one road of every payment order: post it, and open the reply's link
// through the device. A reply without a link the device opens (or with the
// refusal code, where the order tests one) is a refusal: its message is shown
// and nothing opens.
namespace payment {

struct Order
{
    QString path;
    Form form;
    QString linkMember;        // "qr_code" or "Intent"
    bool testsRefusal = false; // 406 refuses even when a link comes
};

// Runs on owner; busy is raised for the request's life, whatever its end.
Routine place(QObject &owner, Services &services, Order order, std::function<void(bool)> busy);

} // namespace payment
