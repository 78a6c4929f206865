'use strict';
// One-line logging to stderr with secrets and pictures withheld.

const SECRET = /token|password|otp$|^otp/i;
const LONG = 200;

function shown(name, value) {
  const text = typeof value === 'string' ? value : JSON.stringify(value);
  if (SECRET.test(name)) return '<withheld>';
  if (text !== undefined && text.length > LONG) return `<${text.length} chars withheld>`;
  return value;
}

function redactPairs(pairs) {
  return pairs.map(([k, v]) => `${k}=${shown(k, v)}`).join(' ');
}

function redactValue(value, name = '') {
  if (Array.isArray(value)) return value.map((v) => redactValue(v, name));
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, redactValue(v, k)]));
  }
  if (typeof value === 'string' && value.startsWith('{')) {
    try {
      return JSON.stringify(redactValue(JSON.parse(value), name));
    } catch {
      /* not JSON: shown as text */
    }
  }
  return shown(name, value);
}

function createLog(quiet = false) {
  return (...parts) => {
    if (!quiet) process.stderr.write(`${new Date().toISOString()} ${parts.join(' ')}\n`);
  };
}

module.exports = { createLog, redactPairs, redactValue };
