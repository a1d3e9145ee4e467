"use strict";
// The page side of canticorama-flash: one Ruffle player filling the page,
// driven by the program through canticorama.* calls and reporting back
// through console lines that start with "canticorama: ".
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
    publicPath: "ruffle/",
    autoplay: "on",
    unmuteOverlay: "hidden",
    splashScreen: false,
    contextMenu: "off",
    letterbox: "on",
    warnOnUnsupportedContent: false,
    showSwfDownload: false,
    // Nothing leaves the machine: a movie gets neither the network nor the
    // desktop's browser.
    allowNetworking: "none",
    openUrlMode: "deny",
    allowScriptAccess: false,
    upgradeToHttps: false,
    polyfills: false,
    logLevel: "error",
    // Without a GPU WebGL fails after a costly try; the canvas is what
    // would be chosen then anyway.
    preferredRenderer: "canvas",
};

window.canticorama = (() => {
    let player = null;
    let looping = false;
    let wantPlaying = true;
    let generation = 0;
    // The root timeline's length and how much of its current pass has played,
    // so that a movie that must not loop is held on its last frame. Ruffle
    // tells no frame number, so this is the clock's idea of the pass: a
    // player slowed or hurried by a busy machine parts from it.
    let passMs = 0;
    let playedMs = 0;
    let runningSince = 0;
    let endTimer = 0;
    let watchTimer = 0;
    let currentUrl = "";
    let ended = false;

    function tell(line) {
        console.log("canticorama: " + line);
    }

    function running() {
        return runningSince !== 0;
    }

    function pauseClock() {
        if (running())
            playedMs += performance.now() - runningSince;
        runningSince = 0;
        clearTimeout(endTimer);
        endTimer = 0;
    }

    // The last frame is shown from (frames - 1) / rate until frames / rate:
    // holding it half a frame before the wrap keeps the first frame from
    // flashing up again.
    function startClock(frameMs) {
        pauseClock();
        runningSince = performance.now();
        if (passMs <= 0)
            return;
        const until = passMs - frameMs / 2 - playedMs;
        endTimer = setTimeout(() => atEnd(frameMs), Math.max(0, until));
    }

    function atEnd(frameMs) {
        pauseClock();
        if (looping) {
            playedMs = 0;
            startClock(frameMs);
            return;
        }
        player.ruffle().suspend();
        wantPlaying = false;
        ended = true;
        tell("ended");
    }

    function frameMsOf(meta) {
        return meta && meta.frameRate > 0 ? 1000 / meta.frameRate : 0;
    }

    function panicText() {
        const root = player && player.shadowRoot;
        if (!root)
            return "";
        const panic = root.querySelector("#panic");
        if (!panic || panic.offsetParent === null && panic.getClientRects().length === 0)
            return "";
        const body = root.querySelector("#panic-body");
        const text = (body ? body.innerText : panic.innerText) || "";
        return text.replace(/\s+/g, " ").trim().slice(0, 300) || "the player stopped";
    }

    function watch(mine) {
        clearInterval(watchTimer);
        watchTimer = setInterval(() => {
            if (mine !== generation)
                return;
            const text = panicText();
            if (text) {
                clearInterval(watchTimer);
                pauseClock();
                tell("error " + text);
            }
        }, 200);
    }

    function newPlayer() {
        const stage = document.getElementById("stage");
        if (player)
            player.remove();
        player = window.RufflePlayer.newest().createPlayer();
        stage.appendChild(player);
        // A held or stopped movie shows its frame, not Ruffle's play button.
        if (player.shadowRoot) {
            const style = document.createElement("style");
            style.textContent = "#play-button, #unmute-overlay { display: none !important; }";
            player.shadowRoot.appendChild(style);
        }
        return player;
    }

    function movie(url) {
        const mine = ++generation;
        currentUrl = url;
        ended = false;
        pauseClock();
        playedMs = 0;
        passMs = 0;
        const p = newPlayer();
        p.addEventListener("loadeddata", () => {
            if (mine !== generation)
                return;
            const meta = p.ruffle().metadata || {};
            const frames = meta.numFrames || 0;
            const frameMs = frameMsOf(meta);
            // A movie of one root frame has no end to hold.
            passMs = frames > 1 ? frames * frameMs : 0;
            if (!wantPlaying)
                p.ruffle().suspend();
            // Two animation frames: the first frame is then on the screen.
            requestAnimationFrame(() => requestAnimationFrame(() => {
                if (mine !== generation)
                    return;
                if (wantPlaying)
                    startClock(frameMs);
                tell("shown " + frames + " " + (meta.frameRate || 0));
            }));
        });
        watch(mine);
        p.ruffle().load({url: url}).catch((e) => {
            if (mine === generation)
                tell("error " + String(e && e.message ? e.message : e).replace(/\s+/g, " "));
        });
    }

    function play() {
        wantPlaying = true;
        if (!player)
            return;
        // As in Flash Player: playing a movie that stopped at its end starts
        // it again from its first frame.
        if (ended) {
            movie(currentUrl);
            return;
        }
        const meta = player.ruffle().metadata;
        player.ruffle().resume();
        if (meta && !running())
            startClock(frameMsOf(meta));
    }

    function stop() {
        wantPlaying = false;
        pauseClock();
        if (player)
            player.ruffle().suspend();
    }

    function loop(on) {
        looping = on;
    }

    return {movie, play, stop, loop};
})();
console.log("canticorama: ready");
