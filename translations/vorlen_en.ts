<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EditorCommand</name>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>标记该项</source>
        <translation>Mark row</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Unmark row</translation>
    </message>
    <message>
        <source>演示该项</source>
        <translation>Play this row</translation>
    </message>
    <message>
        <source>置入策略</source>
        <translation>Put policy into row</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>移除策略</source>
        <translation>Remove policy</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>时长[ms]</source>
        <translation>Duration[ms]</translation>
    </message>
    <message>
        <source>发生时间</source>
        <translation>Occurred at</translation>
    </message>
    <message>
        <source>鼠标操作[↓]</source>
        <translation>Mouse action[↓]</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>x数据3</source>
        <translation>x data 3</translation>
    </message>
    <message>
        <source>y数据4</source>
        <translation>y data 4</translation>
    </message>
    <message>
        <source>父对应</source>
        <translation>Parent row</translation>
    </message>
    <message>
        <source>键盘对应</source>
        <translation>Key peer</translation>
    </message>
    <message>
        <source>策略</source>
        <translation>Policy</translation>
    </message>
    <message>
        <source>键盘操作[↓]</source>
        <translation>Key action[↓]</translation>
    </message>
    <message>
        <source>鼠标对应</source>
        <translation>Mouse peer</translation>
    </message>
    <message>
        <source>点时刻</source>
        <translation>Point times</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>OperationKind</name>
    <message>
        <source>鼠标静止</source>
        <translation>Mouse still</translation>
    </message>
    <message>
        <source>鼠标轨迹</source>
        <translation>Mouse track</translation>
    </message>
    <message>
        <source>鼠标左键</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>鼠标右键</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>鼠标中键</source>
        <translation>Middle button</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>开始监控...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>已停止监控</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>开始演示...</source>
        <translation>Playing...</translation>
    </message>
    <message>
        <source>中断演示!</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>空闲中...</source>
        <translation>Idle...</translation>
    </message>
    <message>
        <source>监视(F1)</source>
        <translation>Rec (F1)</translation>
    </message>
    <message>
        <source>停止(F1)</source>
        <translation>Stop (F1)</translation>
    </message>
    <message>
        <source>演示(F2)</source>
        <translation>Play (F2)</translation>
    </message>
    <message>
        <source>终止(F2)</source>
        <translation>End (F2)</translation>
    </message>
    <message>
        <source>循环演示(F3)</source>
        <translation>Loop (F3)</translation>
    </message>
    <message>
        <source>终止循环(F3)</source>
        <translation>End loop (F3)</translation>
    </message>
</context>
<context>
    <name>ScriptFiles</name>
    <message>
        <source>该数据未保存!</source>
        <translation>These rows are not saved!</translation>
    </message>
    <message>
        <source>无数据！</source>
        <translation>No rows!</translation>
    </message>
</context>
<context>
    <name>vorlen::DelayMethodWindow</name>
    <message>
        <source>系统延时(占用资源占用CPU)</source>
        <translation>System delay (sleeps)</translation>
    </message>
    <message>
        <source>程序延时(不占用资源占用CPU)</source>
        <translation>Program delay (keeps the window live)</translation>
    </message>
    <message>
        <source>延时方式</source>
        <translation>Delay method</translation>
    </message>
</context>
<context>
    <name>vorlen::FileMenu</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>脚本模拟</source>
        <translation>Script replay</translation>
    </message>
    <message>
        <source>列表中有未保存的记录，是否先保存？</source>
        <translation>The lists hold unsaved rows. Save them first?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorlen::LabWindow</name>
    <message>
        <source>实验室 - 策略延迟</source>
        <translation>Lab - policy waits</translation>
    </message>
    <message>
        <source>策略名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>生成使用策略</source>
        <translation>Make policy</translation>
    </message>
    <message>
        <source>当前无策略使用</source>
        <translation>No policy in use</translation>
    </message>
    <message>
        <source>图片策略</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>鼠键同步</source>
        <translation>Mouse/keys</translation>
    </message>
    <message>
        <source>超时处理</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>预览策略</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>取剪辑版图片</source>
        <translation>From clipboard</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>本地图片路径：</source>
        <translation>Picture file:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>...</translation>
    </message>
    <message>
        <source>在该图片未出现前一直等待</source>
        <translation>Wait until it appears</translation>
    </message>
    <message>
        <source>在该图片未消失前一直等待</source>
        <translation>Wait until it is gone</translation>
    </message>
    <message>
        <source>识图误差：</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>等待鼠标操作到某项</source>
        <translation>Wait for a mouse row</translation>
    </message>
    <message>
        <source>等待键盘操作到某项</source>
        <translation>Wait for a key row</translation>
    </message>
    <message>
        <source>某项：</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>请输入qscr文件路径，一旦超时，将执行该文件里的操作数据</source>
        <translation>A .qscr file whose rows play once the wait times out</translation>
    </message>
    <message>
        <source>图片保存失败：%1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>vorlen::ListContextMenu</name>
    <message>
        <source>过滤</source>
        <translation>Filter out</translation>
    </message>
    <message>
        <source>只看</source>
        <translation>Show only</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>vorlen::MainWindow</name>
    <message>
        <source>脚本模拟 - 纯前台 Vorlen 2017.7-8</source>
        <translation>Script replay - foreground Vorlen 2017.7-8</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>显示/隐藏(F4)</source>
        <translation>Hide (F4)</translation>
    </message>
    <message>
        <source>实验室</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>接收调试数据</source>
        <translation>Debug output</translation>
    </message>
</context>
<context>
    <name>vorlen::MonitorConfigWindow</name>
    <message>
        <source>鼠标静止</source>
        <translation>Mouse still</translation>
    </message>
    <message>
        <source>鼠标移动轨迹</source>
        <translation>Mouse track</translation>
    </message>
    <message>
        <source>鼠标左键按下</source>
        <translation>Left down</translation>
    </message>
    <message>
        <source>鼠标左键放开</source>
        <translation>Left up</translation>
    </message>
    <message>
        <source>鼠标右键按下</source>
        <translation>Right down</translation>
    </message>
    <message>
        <source>鼠标右键放开</source>
        <translation>Right up</translation>
    </message>
    <message>
        <source>鼠标中键按下</source>
        <translation>Middle down</translation>
    </message>
    <message>
        <source>鼠标中键放开</source>
        <translation>Middle up</translation>
    </message>
    <message>
        <source>键盘监视</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>监视配置</source>
        <translation>Record what</translation>
    </message>
</context>
<context>
    <name>vorlen::SettingsMenu</name>
    <message>
        <source>监视类型</source>
        <translation>What to record</translation>
    </message>
    <message>
        <source>延时方式</source>
        <translation>Delay method</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Colour marks</translation>
    </message>
    <message>
        <source>记录发生时间</source>
        <translation>Time of events</translation>
    </message>
    <message>
        <source>系统时间(时分秒)</source>
        <translation>System time (h:m:s)</translation>
    </message>
    <message>
        <source>windows启动至今时间(毫秒)</source>
        <translation>Time since start-up (ms)</translation>
    </message>
    <message>
        <source>鼠键同步</source>
        <translation>Sync mouse and keys</translation>
    </message>
    <message>
        <source>跟随窗口</source>
        <translation>Follow windows</translation>
    </message>
    <message>
        <source>皮肤</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>清除皮肤</source>
        <translation>No skin</translation>
    </message>
    <message>
        <source>蓝色至简</source>
        <translation>Plain blue</translation>
    </message>
    <message>
        <source>情意绵绵</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>加载Aero</source>
        <translation>Aero</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言将在下次启动时生效</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>热键设置</source>
        <translation>Hotkeys...</translation>
    </message>
</context>
</TS>
