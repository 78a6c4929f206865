'use strict';
// Development server standing in for the operator: play money, in memory.
// Prints one JSON "ready" line on stdout; everything else goes to stderr.
const { createServer } = require('./lib/server');
const { parseArgs } = require('./lib/args');

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (err) {
    process.stderr.write(`${err.message}\n`);
    process.exit(2);
  }
  const { port, socketPort, ctx, close } = await createServer(options);
  const { config } = ctx;
  process.stdout.write(`${JSON.stringify({
    ready: true, port, socketPort, token: config.token, aviatorToken: config.aviatorToken, mobile: config.mobile, password: config.password, otp: config.otp,
  })}\n`);
  ctx.log('listening: API base', config.baseUrl, 'socket base', config.socketBaseUrl, config.control ? 'with control endpoint' : '');

  let stopping = false;
  const stop = (why) => {
    if (stopping) return;
    stopping = true;
    ctx.log('stopping:', why);
    close().then(() => process.exit(0));
    setTimeout(() => process.exit(0), 2000).unref();
  };
  process.on('SIGTERM', () => stop('SIGTERM'));
  process.on('SIGINT', () => stop('SIGINT'));
  if (options.stdinLifeline) {
    process.stdin.on('end', () => stop('stdin closed'));
    process.stdin.on('close', () => stop('stdin closed'));
    process.stdin.resume();
  }
}

main().catch((err) => {
  process.stderr.write(`${err.stack ?? err}\n`);
  process.exit(1);
});
