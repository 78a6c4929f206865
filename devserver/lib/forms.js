'use strict';
// URL-encoded form bodies, decoded into ordered [name, value] pairs.

const MAX_BODY = 32 * 1024 * 1024; // Base64 pictures arrive in forms

function decode(part) {
  const text = part.replace(/\+/g, ' ');
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

// Returns the pairs in the order sent, or null when a part is not valid percent-encoding.
function parseForm(body) {
  if (!body) return [];
  const pairs = [];
  for (const part of body.split('&')) {
    if (part === '') continue;
    const eq = part.indexOf('=');
    const name = decode(eq < 0 ? part : part.slice(0, eq));
    const value = eq < 0 ? '' : decode(part.slice(eq + 1));
    if (name === null || value === null) return null;
    pairs.push([name, value]);
  }
  return pairs;
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(Object.assign(new Error('body too large'), { status: 413 }));
        req.destroy();
      } else {
        chunks.push(c);
      }
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

// The form as a plain object; a repeated name keeps its last value.
function fieldsObject(pairs) {
  const form = Object.create(null);
  for (const [k, v] of pairs) form[k] = v;
  return form;
}

module.exports = { parseForm, readBody, fieldsObject };
