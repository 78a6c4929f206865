'use strict';
// The one argument of a socket emit: a record, or its JSON text; anything
// else reads as an empty record.
function readPayload(arg) {
  if (arg && typeof arg === 'object') return arg;
  try {
    const parsed = JSON.parse(String(arg ?? ''));
    return parsed && typeof parsed === 'object' ? parsed : {};
  } catch {
    return {};
  }
}

module.exports = { readPayload };
