#pragma once

#include <functional>

// Holds a busy mark up for as long as a request's routine runs, whatever way
// it ends (reply, failure, or the panel going away).
class Raised
{
public:
    explicit Raised(std::function<void(bool)> mark) : m_mark(std::move(mark)) { m_mark(true); }
    ~Raised() { m_mark(false); }
    Raised(const Raised &) = delete;
    Raised &operator=(const Raised &) = delete;

private:
    std::function<void(bool)> m_mark;
};
