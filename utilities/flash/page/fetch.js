"use strict";
// This web engine lets a page reach its own URL scheme through
// XMLHttpRequest but not through fetch, which Ruffle uses for its .wasm
// and the movie: requests for this page's own scheme go through
// XMLHttpRequest and come back as the Response fetch would give.
(() => {
    const ownFetch = window.fetch.bind(window);
    window.fetch = (input, init) => {
        const url = new URL(input instanceof Request ? input.url : String(input), document.baseURI);
        if (url.protocol !== location.protocol)
            return ownFetch(input, init);
        return new Promise((resolve, reject) => {
            const request = new XMLHttpRequest();
            request.open("GET", url.href);
            request.responseType = "arraybuffer";
            request.onload = () => {
                const headers = {"Content-Type": request.getResponseHeader("Content-Type") || ""};
                resolve(new Response(request.response, {status: 200, headers}));
            };
            request.onerror = () => reject(new TypeError("Failed to fetch " + url.href));
            request.send();
        });
    };
})();
