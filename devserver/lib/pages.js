'use strict';
// The operator's small web pages shown in the app's web view.
const escape = (t) => t.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

const PAGES = {
  'privacy-policy': ['Privacy Policy', [
    'This development server keeps play-money accounts in memory only. Nothing is stored after it stops.',
    'We ask for your mobile number, name and e-mail address to run your account, and for KYC and bank details only when you request a withdrawal.',
    'We never sell your personal data.',
  ]],
  'terms-conditions': ['Terms and Conditions', [
    'You must be 18 or older to play. Games on this server use play money that has no value.',
    'One account per person. Accounts that cheat or collude are closed.',
    'Bonuses are credited to the bonus wallet and follow the rules shown in the app.',
  ]],
  'contact-us': ['Contact Us', [
    'Open a support ticket from the app and our team will answer it there.',
    'Support hours: every day, 10:00 to 22:00.',
  ]],
};

function page(title, paragraphs) {
  return `<!doctype html><html lang="en"><head><meta charset="utf-8">` +
    `<meta name="viewport" content="width=device-width,initial-scale=1"><title>${escape(title)}</title>` +
    '<style>body{font-family:sans-serif;background:#0C0920;color:#F4F1FF;margin:0;padding:24px;line-height:1.5}' +
    'h1{color:#FFD66B;font-size:1.5em}p{color:#B3A9DC}</style></head><body>' +
    `<h1>${escape(title)}</h1>${paragraphs.map((p) => `<p>${escape(p)}</p>`).join('')}</body></html>`;
}

function mountPages(app) {
  for (const [path, [title, paragraphs]] of Object.entries(PAGES)) {
    const html = page(title, paragraphs);
    app.get(`/${path}`, (req, res) => res.type('html').send(html));
  }
}

// Plain texts for the settings records, which carry the same pages as HTML.
const pageHtml = (name) => PAGES[name][1].map((p) => `<p>${escape(p)}</p>`).join('');

module.exports = { mountPages, pageHtml };
