'use strict';
// Minimal PNG encoder: 8-bit RGBA, no interlace, filter 0 on every row.
const zlib = require('node:zlib');

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(buffers) {
  let c = 0xffffffff;
  for (const buf of buffers) {
    for (let i = 0; i < buf.length; i++) c = CRC_TABLE[(c ^ buf[i]) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32([head.subarray(4), data]), 0);
  return Buffer.concat([head, data, tail]);
}

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function header(width, height) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // colour type RGBA
  return chunk('IHDR', ihdr);
}

function png(width, height, idat) {
  return Buffer.concat([SIGNATURE, header(width, height), chunk('IDAT', idat), chunk('IEND', Buffer.alloc(0))]);
}

// rgba: Buffer of width * height * 4 bytes, rows top to bottom.
function encodePng(width, height, rgba) {
  const stride = width * 4;
  const raw = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    rgba.copy(raw, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  }
  return png(width, height, zlib.deflateSync(raw, { level: 6 }));
}

// One colour all over: a picture of many pixels in few bytes.
function encodeFlatPng(width, height, [r, g, b, a]) {
  const row = Buffer.alloc(width * 4 + 1);
  for (let x = 0; x < width; x++) row.set([r, g, b, a], 1 + x * 4);
  const raw = Buffer.alloc(row.length * height);
  raw.fill(row);
  return png(width, height, zlib.deflateSync(raw, { level: 9 }));
}

module.exports = { encodePng, encodeFlatPng, SIGNATURE };
