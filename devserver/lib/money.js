'use strict';
// Money is kept as integer paise and travels as decimal text with two decimals.

function toText(paise) {
  const sign = paise < 0 ? '-' : '';
  const abs = Math.abs(paise);
  return `${sign}${Math.floor(abs / 100)}.${String(abs % 100).padStart(2, '0')}`;
}

// Decimal text ("250", "99.5", "10.25") to paise; null for anything else.
function parse(text) {
  const m = /^(\d{1,12})(?:\.(\d{1,2}))?$/.exec(String(text ?? '').trim());
  if (!m) return null;
  return Number(m[1]) * 100 + Number((m[2] ?? '').padEnd(2, '0'));
}

module.exports = { toText, parse };
