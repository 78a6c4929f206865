'use strict';
// Pictures served under the picture folders, kept in memory. Generated pictures
// are drawn on first request; uploads get names of our own, never the sender's.
const crypto = require('node:crypto');
const { SIGNATURE } = require('./png');

const FOLDERS = ['data/post', 'uploads/banner', 'uploads/images', 'data/Redeem'];
const JPEG = Buffer.from([0xff, 0xd8, 0xff]);

function pictureType(bytes) {
  if (bytes.subarray(0, 8).equals(SIGNATURE)) return { type: 'image/png', ext: 'png' };
  if (bytes.subarray(0, 3).equals(JPEG)) return { type: 'image/jpeg', ext: 'jpg' };
  return null;
}

class Pictures {
  constructor() {
    this.generated = new Map(FOLDERS.map((f) => [f, new Map()]));
    this.reset();
  }

  reset() {
    this.uploads = new Map();
  }

  // draw: () => PNG bytes, called once on first request.
  define(folder, name, draw) {
    this.generated.get(folder).set(name, { draw, picture: null });
  }

  get(folder, name) {
    if (folder === 'data/post' && this.uploads.has(name)) return this.uploads.get(name);
    const entry = this.generated.get(folder)?.get(name);
    if (!entry) return null;
    entry.picture ??= { type: 'image/png', bytes: entry.draw() };
    return entry.picture;
  }

  // Stores a Base64 PNG or JPEG under data/post/ and returns its new file name;
  // null when the text is not strict Base64 of such a picture.
  upload(base64, prefix) {
    const text = String(base64 ?? '');
    if (!text || text.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(text)) return null;
    const bytes = Buffer.from(text, 'base64');
    const kind = pictureType(bytes);
    if (!kind) return null;
    const digest = crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 20);
    const name = `${prefix}_${digest}.${kind.ext}`;
    this.uploads.set(name, { type: kind.type, bytes });
    return name;
  }
}

module.exports = { Pictures, FOLDERS };
