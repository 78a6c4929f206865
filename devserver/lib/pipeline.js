'use strict';
// Every request outside the control endpoint passes here first: its form is
// read and recorded, it is logged, and an armed fault is applied to it.
const { parseForm, readBody, fieldsObject } = require('./forms');
const { redactPairs } = require('./log');

// A reply of the API goes out damaged while the mutator has some left.
function damageReply(ctx, res) {
  const send = res.send.bind(res);
  res.send = (body) => {
    const text = typeof body === 'string' ? body : Buffer.isBuffer(body) ? body.toString() : JSON.stringify(body);
    res.send = send;
    return send(ctx.mutator.reply(text));
  };
}

function pipeline(ctx) {
  return async (req, res, next) => {
    let body = '';
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') body = await readBody(req);
    } catch (err) {
      return res.status(err.status ?? 400).json({ code: err.status ?? 400, message: 'Request body could not be read' });
    }
    const pairs = parseForm(body);
    req.fields = pairs ?? [];
    req.form = fieldsObject(req.fields);
    const record = ctx.recorder.request(req.base, req.method, req.path, req.headers, req.fields);
    // Whether the call moved money, for the count of calls that came twice.
    const entries = ctx.ledger.entries.length;
    res.on('finish', () => {
      record.moved = ctx.ledger.entries.length > entries;
    });
    ctx.log(req.base, req.method, req.path, redactPairs(req.fields));
    // Some calls join the API base and the path with a doubled slash.
    req.url = req.url.replace(/^\/{2,}/, '/');
    if (pairs === null) return res.status(400).json({ code: 400, message: 'Malformed form body' });
    if (ctx.mutator.replies && req.path.startsWith('/api/')) damageReply(ctx, res);
    const fault = ctx.faults.take(req.path);
    if (!fault) return next();
    ctx.log('fault', fault.kind, 'on', req.method, req.path);
    return ctx.faults.apply(fault, req, res, next);
  };
}

module.exports = { pipeline };
