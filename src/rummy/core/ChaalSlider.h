#pragma once

#include <QString>

#include <functional>

// The turn timer of one seat. It keeps no clock of its own: the table hands it
// the server's seconds and calls update() on every timer event and status.
// Each table plugs in what a turn's start and end do through the hooks.
class ChaalSlider
{
public:
    static constexpr int totalTime = 30;

    struct Hooks
    {
        std::function<int()> seconds;
        std::function<void(bool)> hints;     // own seat: the deck and pile hints
        std::function<void()> discardFlight; // another seat's turn is over
        std::function<int()> handSize;       // own seat: cards in hand
        std::function<void()> timeOut;       // own turn over with 14 cards
        std::function<void()> tick;          // 15 s into a turn
        std::function<void()> leave;         // own seat: 29 s into a turn
    };

    ChaalSlider() = default;
    explicit ChaalSlider(Hooks hooks) : m_hooks(std::move(hooks)) { }

    QString id;
    bool own = false;
    bool enabled = false;
    bool ischaal = false;
    bool start = false;
    // Seconds of this seat's running turn, counted by a table that acts on
    // them (count()); never taken from the server's seconds.
    int timer = 0;

    void update();
    // One second of the running turn has passed.
    void count();
    // The table's reset between games.
    void clear();

    bool sliderShown() const { return m_sliderShown; }
    double fill() const { return m_fill; }
    int seconds() const { return m_seconds; }

private:
    Hooks m_hooks;
    bool m_sliderShown = false;
    bool m_flightDue = false;
    bool m_showhelp = true;
    bool m_timedOut = false;
    double m_fill = 0;
    int m_seconds = 0;
};
