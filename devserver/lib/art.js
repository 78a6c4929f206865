'use strict';
// The pictures the server hands out: avatars, home banners, the notification
// picture and the poker room pictures, drawn in the app's palette.
const { Canvas, hex, mix } = require('./canvas');

const PALETTE = {
  night: hex('#0C0920'), surface: hex('#1B1340'), raised: hex('#2A2055'), line: hex('#4A3C8A'),
  text: hex('#F4F1FF'), gold: hex('#FFD66B'), amber: hex('#E89A1C'), felt: hex('#149468'),
  feltDark: hex('#06402F'), blue: hex('#2E8BFF'), green: hex('#16A56B'), red: hex('#E23D55'),
  violet: hex('#8A4DFF'),
};
const WHITE = [255, 255, 255];
const INK = hex('#1A1030');

const AVATAR_HUES = ['violet', 'blue', 'green', 'red', 'gold', 'felt', 'amber', 'line'];

function linear(a, b, x0, y0, x1, y1) {
  const dx = x1 - x0;
  const dy = y1 - y0;
  const len = dx * dx + dy * dy;
  return (x, y) => mix(a, b, ((x - x0) * dx + (y - y0) * dy) / len);
}

function avatar(index, size = 256) {
  const c = new Canvas(size, size);
  const s = size / 256;
  const base = PALETTE[AVATAR_HUES[index % AVATAR_HUES.length]];
  const light = mix(base, WHITE, 0.55);
  const dark = mix(base, INK, 0.45);
  c.disc(128 * s, 128 * s, 124 * s, linear(light, dark, 40 * s, 30 * s, 220 * s, 230 * s));
  c.ring(128 * s, 128 * s, 118 * s, 5 * s, mix(base, WHITE, 0.8), 0.6);
  const look = ((index * 7) % 5 - 2) * 3 * s;
  for (const ex of [92, 164]) {
    c.disc(ex * s, 108 * s, 20 * s, WHITE);
    c.disc(ex * s + look, 112 * s, 9 * s, INK);
    c.disc(ex * s + look + 3 * s, 108 * s, 3 * s, WHITE);
  }
  c.disc(74 * s, 150 * s, 13 * s, PALETTE.red, 0.35);
  c.disc(182 * s, 150 * s, 13 * s, PALETTE.red, 0.35);
  if (index % 3 === 2) {
    c.disc(128 * s, 172 * s, 16 * s, INK);
    c.disc(128 * s, 180 * s, 8 * s, PALETTE.red);
  } else {
    const width = index % 3 === 0 ? 0.9 : 0.6;
    c.arc(128 * s, 136 * s, 44 * s, Math.PI / 2 - width, Math.PI / 2 + width, 9 * s, INK);
  }
  return c.png();
}

function chip(c, cx, cy, r, colour) {
  c.disc(cx, cy, r, colour);
  for (let k = 0; k < 8; k++) {
    const a = (k * Math.PI) / 4;
    c.disc(cx + Math.cos(a) * r * 0.82, cy + Math.sin(a) * r * 0.82, r * 0.12, WHITE, 0.9);
  }
  c.ring(cx, cy, r * 0.6, r * 0.06, WHITE, 0.8);
  c.disc(cx, cy, r * 0.5, mix(colour, WHITE, 0.25));
}

const BANNER_THEMES = [
  { from: 'violet', to: 'night', chips: ['red', 'gold', 'blue'] },
  { from: 'felt', to: 'feltDark', chips: ['gold', 'violet', 'red'] },
  { from: 'blue', to: 'surface', chips: ['green', 'gold', 'red'] },
];

function banner(index, width = 1024, height = 400) {
  const theme = BANNER_THEMES[index % BANNER_THEMES.length];
  const c = new Canvas(width, height);
  c.fill(linear(PALETTE[theme.from], PALETTE[theme.to], 0, 0, width, height));
  const u = height / 400;
  c.disc(width * 0.15, height * 0.1, 220 * u, WHITE, 0.06);
  c.disc(width * 0.9, height * 1.05, 260 * u, WHITE, 0.05);
  c.ring(width * 0.72, height * 0.5, 150 * u, 6 * u, PALETTE.gold, 0.25);
  theme.chips.forEach((name, k) => {
    chip(c, width * (0.6 + 0.12 * k), height * (0.38 + 0.16 * (k % 2)), (60 - 8 * k) * u, PALETTE[name]);
  });
  const gold = linear(PALETTE.gold, PALETTE.amber, 0, height * 0.2, 0, height * 0.8);
  c.diamond(width * 0.22, height * 0.5, 70 * u, 110 * u, gold);
  c.diamond(width * 0.36, height * 0.62, 36 * u, 56 * u, PALETTE.red, 0.9);
  for (let k = 0; k < 5; k++) c.disc(width * (0.08 + 0.05 * k), height * 0.88, 6 * u, PALETTE.gold, 0.7);
  return c.png();
}

function notificationPicture(width = 800, height = 450) {
  const c = new Canvas(width, height);
  c.fill(linear(PALETTE.raised, PALETTE.night, 0, 0, 0, height));
  const cx = width / 2;
  const cy = height / 2;
  for (let k = 0; k < 4; k++) c.ring(cx, cy, 120 + 40 * k, 3, PALETTE.violet, 0.5 - 0.1 * k);
  c.disc(cx, cy, 110, linear(PALETTE.gold, PALETTE.amber, cx - 110, cy - 110, cx + 110, cy + 110));
  c.ring(cx, cy, 88, 8, WHITE, 0.5);
  c.diamond(cx, cy, 40, 62, PALETTE.red);
  for (let k = 0; k < 12; k++) {
    const a = (k * Math.PI) / 6;
    c.disc(cx + Math.cos(a) * 250, cy + Math.sin(a) * 170, 7, PALETTE.gold, 0.8);
  }
  return c.png();
}

module.exports = { avatar, banner, notificationPicture };
