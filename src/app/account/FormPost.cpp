/*
 * Posts account forms in a coroutine and turns the reply into a toast, a follow-up call and a busy
 * count that drives the overlay.
 */
#include "FormPost.h"

#include "Records.h"

void FormRunner::send(FormPost post)
{
    run(*this, std::move(post));
}

void FormRunner::appendSession(Form &form) const
{
    const Form session = m_services.api.signedIn();
    for (const auto &[name, value] : session.fields())
        form.add(name, value);
}

void FormRunner::setBusy(int delta)
{
    // Overlapping holders are counted, and the signal goes out just when busy flips: 0 to 1 emits,
    // 1 to 2 does not.
    const bool was = busy();
    m_busy += delta;
    if (was != busy())
        emit busyChanged();
}

Routine FormRunner::run(FormRunner &self, FormPost post)
{
    const bool overlay = post.overlay;
    if (overlay)
        self.setBusy(+1);
    // Each form changes the account: a second tap while it travels sends nothing.
    const auto reply = co_await self.m_services.api.post<messageprint>(post.path, post.form, sentOnce());
    // Released before the reply is looked at, so the early exits below cannot leave the overlay
    // up.
    if (overlay)
        self.setBusy(-1);
    if (!reply)
        co_return;
    if (reply->code != 200) {
        self.refuse(reply->message);
        co_return;
    }
    self.m_services.toasts.show(post.success, 3000);
    if (post.then)
        post.then();
}
