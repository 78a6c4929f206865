'use strict';
// Dates as the replies carry them: "yyyy-MM-dd HH:mm:ss", local time.

function stamp(date = new Date()) {
  const p = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${p(date.getMonth() + 1)}-${p(date.getDate())} ` +
    `${p(date.getHours())}:${p(date.getMinutes())}:${p(date.getSeconds())}`;
}

function day(date = new Date()) {
  return stamp(date).slice(0, 10);
}

module.exports = { stamp, day };
