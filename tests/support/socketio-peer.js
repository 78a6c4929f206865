// A loopback peer for the socket client's tests.
//
//   node socketio-peer.js [--port N] [--ping-interval MS] [--ping-timeout MS] [--raw | --mute]
//
// Prints "listening PORT" once it accepts connections, and exits when its
// standard input closes, so that it never outlives the test that started it.
//
// By default it is a socket.io server with the namespaces "/", "/table" and
// "/private" (which wants the auth token "letmein"). Each answers:
//   echo ...args   -> echo ...args
//   whoami         -> whoami <the socket's id>
//   flood          -> tick, every 10 ms until the socket goes
//
// With --raw it is a bare WebSocket server that speaks just enough of the
// protocol to join "/", then sends whatever frames the client asks for:
//   42["send",[frame, ...]] -> each frame as it is ("binary:TEXT" as a binary
//   frame), then 42["done"].
// With --mute it accepts WebSocket connections and never says a word.
'use strict';

const http = require('http');

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 && at + 1 < process.argv.length ? Number(process.argv[at + 1]) : fallback;
}

const port = option('--port', 0);
const pingInterval = option('--ping-interval', 25000);
const pingTimeout = option('--ping-timeout', 20000);

function serveSocketIo(server) {
    const { Server } = require('socket.io');
    const io = new Server(server, { transports: ['websocket'], pingInterval, pingTimeout, serveClient: false });
    const serve = (space) =>
        space.on('connection', (socket) => {
            socket.on('echo', (...args) => socket.emit('echo', ...args));
            socket.on('whoami', () => socket.emit('whoami', socket.id));
            socket.on('flood', () => {
                const timer = setInterval(() => socket.emit('tick', 'tick'), 10);
                socket.on('disconnect', () => clearInterval(timer));
            });
        });
    serve(io.of('/'));
    serve(io.of('/table'));
    const guarded = io.of('/private');
    guarded.use((socket, next) =>
        next(socket.handshake.auth.token === 'letmein' ? undefined : new Error('not allowed')));
    serve(guarded);
}

function serveRaw(server, mute) {
    const { WebSocketServer } = require('ws');
    const wss = new WebSocketServer({ server, path: '/socket.io/' });
    wss.on('connection', (ws) => {
        if (mute)
            return;
        const open = { sid: 'raw', upgrades: [], pingInterval: 60000, pingTimeout: 60000, maxPayload: 1000000 };
        ws.send('0' + JSON.stringify(open));
        ws.on('message', (data, isBinary) => {
            const text = isBinary ? '' : data.toString();
            if (text === '40') {
                ws.send('40{"sid":"rawsid"}');
            } else if (text.startsWith('42')) {
                const [name, frames] = JSON.parse(text.slice(2));
                if (name !== 'send')
                    return;
                for (const frame of frames)
                    ws.send(frame.startsWith('binary:') ? Buffer.from(frame.slice(7)) : frame);
                ws.send('42["done"]');
            }
        });
    });
}

const server = http.createServer();
if (process.argv.includes('--raw') || process.argv.includes('--mute'))
    serveRaw(server, process.argv.includes('--mute'));
else
    serveSocketIo(server);
server.listen(port, '127.0.0.1', () => console.log(`listening ${server.address().port}`));

process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
