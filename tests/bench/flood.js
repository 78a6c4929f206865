// The socket benchmark's other end, and the reference client.
//
//   node flood.js server SOCKET_BASE   takes one real status event of the
//       development server's Andar Bahar round from its socket server's base,
//       then serves it: a client that emits "go" N on "/ander_bahar" gets it
//       N times. Prints "listening PORT".
//   node flood.js client PORT N           receives N of them with socket.io-client,
//       parses each, prints "cpu_us" of the whole.
// The server ends when its standard input closes.
'use strict';

const http = require('http');
const { Server } = require('socket.io');
const { io } = require('socket.io-client');

function serve(base) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.resume();
  const source = io(`${base}/ander_bahar`, { transports: ['websocket'] });
  source.once('ander_bahar_status', (payload) => {
    source.close();
    const server = http.createServer();
    const ioServer = new Server(server, { transports: ['websocket'] });
    ioServer.of('/ander_bahar').on('connection', (socket) => {
      socket.on('go', (count) => {
        for (let i = 0; i < Number(count); i++) socket.emit('ander_bahar_status', payload);
      });
    });
    server.listen(0, '127.0.0.1', () => console.log(`listening ${server.address().port}`));
  });
}

function receive(port, count) {
  const socket = io(`http://127.0.0.1:${port}/ander_bahar`, { transports: ['websocket'] });
  let received = 0;
  let rounds = 0;
  let started;
  socket.on('connect', () => {
    started = process.cpuUsage();
    socket.emit('go', count);
  });
  socket.on('ander_bahar_status', (text) => {
    const status = JSON.parse(text);
    if (Array.isArray(status.game_data) && status.game_data.length > 0) rounds++;
    if (++received === count) {
      const used = process.cpuUsage(started);
      console.log(`parsed ${rounds}`);
      console.log(`cpu_us ${used.user + used.system}`);
      socket.close();
      process.exit(0);
    }
  });
}

const [mode, a, b] = process.argv.slice(2);
if (mode === 'server') serve(a);
else if (mode === 'client') receive(Number(a), Number(b));
else {
  console.error('usage: flood.js server SOCKET_BASE | client PORT N');
  process.exit(2);
}
